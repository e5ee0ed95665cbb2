#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedNode.h"

namespace Nuvero::Engine::Platform {
namespace {

// Writes its name to a shared log at each late call.
class LoggingBehaviour : public RetainedBehaviour {
 public:
  void LateUpdate() override {
    log->push_back(name);
    if (then) then();
  }
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::function<void()> then;
};

// A small scene: a root with two panels, each with behaviours on nodes under
// it, made in an order that mixes the panels (the phase runs them in that order).
struct LateScene {
  LateScene() {
    for (const char* name : {"a1", "b1", "a2", "b2", "a3"}) {
      RetainedNode* panel = name[0] == 'a' ? a.get() : b.get();
      nodes.push_back(RetainedNode::Create(name, panel));
      auto* behaviour = nodes.back()->AddBehaviour<LoggingBehaviour>();
      behaviour->log = &log;
      behaviour->name = name;
      behaviours[name] = behaviour;
    }
  }
  // The names the next phase runs.
  std::vector<std::string> Phase() {
    log.clear();
    RetainedBehaviour::RunLatePhase();
    return log;
  }
  // Made with the scene and not destroyed since.
  LoggingBehaviour& At(const std::string& name) { return *behaviours.at(name); }

  std::shared_ptr<RetainedNode> root = RetainedNode::Create("root", nullptr);
  std::shared_ptr<RetainedNode> a = RetainedNode::Create("a", root.get());
  std::shared_ptr<RetainedNode> b = RetainedNode::Create("b", root.get());
  std::vector<std::shared_ptr<RetainedNode>> nodes;
  std::map<std::string, LoggingBehaviour*> behaviours;
  std::vector<std::string> log;
};

using Names = std::vector<std::string>;

// Behaviours hidden for a while, by their own node, their panel or the root, run
// again in creation order among the others once shown, however often they were
// hidden and shown between phases.
TEST(RetainedLatePhaseTest, HiddenBehavioursRunAgainInCreationOrderWhenShown) {
  LateScene scene;
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "a2", "b2", "a3"}));
  scene.a->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"b1", "b2"}));
  scene.nodes[3]->SetActive(false);  // b2 itself
  EXPECT_EQ(scene.Phase(), (Names{"b1"}));
  scene.a->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "a2", "a3"}));
  // Hidden above what waits already, then the lower node shown: the root still hides it.
  scene.root->SetActive(false);
  EXPECT_EQ(scene.Phase(), Names{});
  scene.nodes[3]->SetActive(true);
  EXPECT_EQ(scene.Phase(), Names{});
  // Shown, hidden and shown again between two phases.
  scene.root->SetActive(true);
  scene.root->SetActive(false);
  scene.root->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "a2", "b2", "a3"}));
  // A behaviour made while the others wait comes after them once they are shown.
  scene.b->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "a2", "a3"}));
  auto late = RetainedNode::Create("b3", scene.b.get());
  auto* b3 = late->AddBehaviour<LoggingBehaviour>();
  b3->log = &scene.log;
  b3->name = "b3";
  scene.b->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "a2", "b2", "a3", "b3"}));
}

// A behaviour that shows a panel during the phase: the panel's behaviours after
// it run in that phase, those before it wait for the next; a behaviour destroyed
// while it waits is gone for good.
TEST(RetainedLatePhaseTest, ShownDuringThePhaseRunsWhatComesAfter) {
  LateScene scene;
  scene.a->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"b1", "b2"}));
  scene.At("b1").then = [&] { scene.a->SetActive(true); };
  EXPECT_EQ(scene.Phase(), (Names{"b1", "a2", "b2", "a3"}));
  scene.At("b1").then = nullptr;
  // Hidden again, and shown by the last of the others, which also destroys a2.
  scene.a->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"b1", "b2"}));
  scene.At("b2").then = [&] {
    scene.a->DestroyChild(scene.nodes[2].get());
    scene.nodes[2].reset();
    scene.a->SetActive(true);
  };
  EXPECT_EQ(scene.Phase(), (Names{"b1", "b2", "a3"}));
  scene.At("b2").then = nullptr;
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "b2", "a3"}));
  // Destroyed while waiting.
  scene.b->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "a3"}));
  scene.b->DestroyChild(scene.nodes[1].get());
  scene.nodes[1].reset();
  scene.b->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b2", "a3"}));
  // Shown during the phase with everything it gave back destroyed at once, and a
  // behaviour after the one that does it destroyed too (a hole in the phase's list).
  scene.a->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"b2"}));
  auto holeNode = RetainedNode::Create("x", scene.b.get());
  holeNode->AddBehaviour<LoggingBehaviour>()->log = &scene.log;
  auto lastNode = RetainedNode::Create("b3", scene.b.get());
  auto* last = lastNode->AddBehaviour<LoggingBehaviour>();
  last->log = &scene.log;
  last->name = "b3";
  scene.At("b2").then = [&] {
    scene.b->DestroyChild(holeNode.get());
    holeNode.reset();
    scene.a->SetActive(true);
    for (size_t i : {0, 4}) {
      scene.a->DestroyChild(scene.nodes[i].get());
      scene.nodes[i].reset();
    }
  };
  EXPECT_EQ(scene.Phase(), (Names{"b2", "b3"}));
}

// A subtree that its hidden parent lets go of while something else holds it
// runs again, and so does one that waits with its own hidden node, once shown.
TEST(RetainedLatePhaseTest, SubtreeLetGoOfByAHiddenParentRunsAgain) {
  LateScene scene;
  scene.root->SetActive(false);
  EXPECT_EQ(scene.Phase(), Names{});
  const std::shared_ptr<RetainedNode> b1 = scene.nodes[1];
  scene.b->DestroyChild(b1.get());
  EXPECT_EQ(scene.Phase(), (Names{"b1"}));
  const std::shared_ptr<RetainedNode> a3 = scene.nodes[4];
  a3->SetActive(false);
  scene.root->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"a1", "b1", "a2", "b2"}));
  scene.a->DestroyChild(a3.get());
  scene.root->SetActive(false);
  EXPECT_EQ(scene.Phase(), (Names{"b1"}));
  a3->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"b1", "a3"}));
}

// A node held elsewhere whose parent is destroyed (let go of by a hidden
// grandparent, nothing else holding it) is a subtree of its own: its behaviour
// runs, and a write to it marks nothing of the freed parent.
TEST(RetainedLatePhaseTest, ANodeOutlivingItsParentRunsAsItsOwnSubtree) {
  LateScene scene;
  RetainedNode* middle = RetainedNode::Create("middle", scene.root.get()).get();
  const std::shared_ptr<RetainedNode> leaf = RetainedNode::Create("leaf", middle);
  auto* behaviour = leaf->AddBehaviour<LoggingBehaviour>();
  behaviour->log = &scene.log;
  behaviour->name = "leaf";
  scene.root->SetActive(false);
  EXPECT_EQ(scene.Phase(), Names{});
  scene.root->DestroyChild(middle);
  EXPECT_EQ(leaf->Parent(), nullptr);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  leaf->SetActive(false);
  leaf->SetActive(true);
  EXPECT_EQ(scene.Phase(), (Names{"leaf"}));
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
