#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nuvero::Game {

class GameScreen;
class Message;
class PhucLoiWindow;

// Command 122: the server opens a feature window by its function id (the first payload byte).
// Each id constructs its window (most read the rest of the message themselves), hands the message
// to a reader, reads a small payload itself or does nothing; then the wait signal "OpenFunc" + id
// is released, so that an auto-play task waiting for the window finds it open.
class OpenFuncHandler {
 public:
  // The answers of a server question's dialog, forwarded to the game screen.
  static constexpr int32_t AgreeServerQuestion = 2983;
  static constexpr int32_t DeclineServerQuestion = 2984;

  static void OnReceiveOpenFunc(Message& msg);
  // "OpenFunc" and the id in decimal.
  static std::string SignalName(int32_t functionId);

  // Function 41: a text prompt that closes after sending; 42: a yes/no question.
  static void MoNhapLieuMayChu(Message& msg);
  static void MoXacNhanMayChu(Message& msg);
  // Functions -13 and -12: the equipment combine and exchange windows.
  static void MoGhepDo(Message& msg);
  static void MoDoiDo(Message& msg);

  // The server tab windows: a window of the class on top reads the message; otherwise a new one
  // reads it and opens (a new LatHinh opens unread).
  static void ReadVXMM(Message& msg);
  static void ReadLatHinh(Message& msg);
  static void ReadThachDau(Message& msg);
  static void ReadDanhSachChon(Message& msg);
  static void ReadBangXepHang(Message& msg);

  // Where a welfare window awaited by auto-play goes instead of the screen; the client installs it.
  static inline std::function<void(std::shared_ptr<PhucLoiWindow>)> keepWelfareForAutoPlay;

 private:
  // False for the ids whose failures are dropped without a log entry.
  static bool LogsFailures(int32_t functionId);
  static void HandleRow(int32_t functionId, Message& msg, GameScreen& screen);
  static void OpenStorageChest(Message& msg, GameScreen& screen);
  static void OpenOrRefreshClan(Message& msg, GameScreen& screen);
  static void OpenOrRefreshLockedSilverTrade(Message& msg, GameScreen& screen);
  static void OpenShellGame(Message& msg, GameScreen& screen);
  static void OpenWelfare(Message& msg, GameScreen& screen);
  static void OpenFixedPrompt(int32_t functionId, GameScreen& screen);
  static void OpenStayingPrompt(Message& msg);
};

}  // namespace Nuvero::Game
