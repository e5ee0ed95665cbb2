#pragma once

#include <cstdint>

namespace Nuvero::Game {
class GameScreen;
}

namespace Nuvero::Bench {

// The busy scene the world benchmarks share: a 4000 x 1200 map of 60 obstacle
// polygons and 100 floor segments, 100 other players walking back and forth,
// 200 wandering monsters, 20 NPCs, 50 ground items and 300 weather particles,
// the camera over the first 1280 x 720, with the game data the scene uses (looks,
// monster templates with a wander reach, the weather animation).
void BuildWorldScene(Game::GameScreen& screen);

// The same map seen as a player sees it: the client's own layout is left as it
// is (DataCenter's screen size), the player stands at (640, 999) and every
// entity is placed inside the view around it: `players` other players walking
// back and forth by 40 px, `mobs` monsters wandering, 20 NPCs, 50 ground items
// and 300 weather particles. The camera starts where it settles.
void BuildViewScene(Game::GameScreen& screen, int32_t players, int32_t mobs);

// Adds `count` endless sprite effects spread over the view of BuildViewScene.
void AddViewEffects(Game::GameScreen& screen, int32_t count);

// The server's move messages: each player walks to the right of its start (200 px,
// 40 px in the view scene) and back again, for as long as the benchmark runs. Called before every tick.
void KeepWalking(Game::GameScreen& screen);

// Gives the scene's players, monsters and NPCs bodies made of images (each
// image a small picture of its own) so that painting it draws what a real map draws.
void AddSceneImages(Game::GameScreen& screen);

// Adds `count` free-standing sprite effects spread over the view, each endless.
void AddSceneEffects(Game::GameScreen& screen, int32_t count);

}  // namespace Nuvero::Bench
