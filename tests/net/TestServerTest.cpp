#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <future>
#include <thread>

#include "core/Zlib.h"
#include "platform/TcpSocket.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"
#include "testserver/WebSocketChannel.h"

namespace Nuvero::Tools {
namespace {

TEST(ClientFrameSplitterTest, SplitsEveryClientFrameKindFedByteByByte) {
  // plain 05 [07]; walk to (1, 2); step by x -1; a compressed frame of 100 zeros.
  std::vector<uint8_t> stream = FromHex("05 00 01 07  7B 00 01 00 02  7D FF");
  std::vector<uint8_t> compressedBody = Game::Zlib::Compress(std::vector<uint8_t>(100, 0), 9);
  std::vector<uint8_t> compressed{0xB0, 0x09, 0x00, static_cast<uint8_t>(compressedBody.size())};
  compressed.insert(compressed.end(), compressedBody.begin(), compressedBody.end());
  stream.insert(stream.end(), compressed.begin(), compressed.end());

  ClientFrameSplitter splitter;
  std::vector<ClientFrame> frames;
  for (uint8_t byte : stream) {
    splitter.Feed(&byte, 1);
    while (auto frame = splitter.Next()) frames.push_back(*frame);
  }
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].kind, ClientFrameKind::Plain);
  EXPECT_EQ(frames[0].payload, std::vector<uint8_t>{7});
  EXPECT_EQ(frames[1].kind, ClientFrameKind::Movement);
  EXPECT_EQ(frames[1].cmd, 123);
  EXPECT_EQ(frames[1].payload, FromHex("00 01 00 02"));
  EXPECT_EQ(frames[2].kind, ClientFrameKind::Movement);
  EXPECT_EQ(frames[2].raw, FromHex("7D FF"));
  EXPECT_EQ(frames[3].kind, ClientFrameKind::Compressed);
  EXPECT_EQ(frames[3].cmd, 9);
  EXPECT_EQ(frames[3].payload, std::vector<uint8_t>(100, 0));
  EXPECT_EQ(frames[3].raw, compressed);
  EXPECT_EQ(splitter.Pending(), 0u);
}

TEST(ServerFramesTest, LayoutsWrittenByteByByte) {
  EXPECT_EQ(ServerFrames::Plain(-28, {1, 2}), FromHex("E4 00 02 01 02"));
  EXPECT_EQ(ServerFrames::Large(3, {9}), FromHex("80 03 00 00 00 01 09"));
  EXPECT_EQ(ServerFrames::Kick(), FromHex("AA"));
  EXPECT_EQ(ServerFrames::MovePoint(7, 16, 32), FromHex("AC 00 00 00 07 00 10 00 20"));
}

// A client's bytes count as answered once their frames' answers are written: not while a
// responder is still at work, nor while the start of a frame waits for its rest, and again once
// a connection with such a start closes.
TEST(TestServerTest, AnsweredEverythingReadWaitsForTheAnswersAndForFramesCutShort) {
  using Engine::Platform::IpAddress;
  using Engine::Platform::TcpSocket;
  TestServer server;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  server.AddResponder([released](const ClientFrame& frame) {
    released.wait();
    return std::vector<std::vector<uint8_t>>{ServerFrames::Plain(frame.cmd, {1})};
  });
  const auto eventually = [&](bool wanted) {
    for (int i = 0; i < 10000 && server.AnsweredEverythingRead() != wanted; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server.AnsweredEverythingRead() == wanted;
  };
  const auto write = [](TcpSocket& socket, const std::string& hex) {
    const auto bytes = FromHex(hex);
    socket.Write(bytes.data(), bytes.size());
  };
  auto client = TcpSocket::Connect({*IpAddress::Parse("127.0.0.1"), server.Port()}, 5000);
  EXPECT_TRUE(server.AnsweredEverythingRead());

  write(*client, "05 00 01");
  EXPECT_TRUE(eventually(false)) << "the start of a frame";
  write(*client, "07");
  EXPECT_TRUE(server.WaitForFrames(1));
  EXPECT_FALSE(server.AnsweredEverythingRead()) << "the responder at work";
  release.set_value();
  std::vector<uint8_t> reply(4);
  for (size_t got = 0, n = 1; got < reply.size() && n > 0; got += n)
    n = client->Read(reply.data() + got, reply.size() - got);
  EXPECT_EQ(reply, FromHex("05 00 01 01"));
  EXPECT_TRUE(eventually(true)) << "answered";

  write(*client, "05 00");
  EXPECT_TRUE(eventually(false)) << "the start of another frame";
  client->Shutdown();
  EXPECT_TRUE(eventually(true)) << "closed";
}

// The server's side closed while a message is still going out, and closed twice: the message
// arrives whole, then the closing frame, once, and nothing sent after the close. The stream takes one write
// at a time, the closing frame included.
TEST(TestServerWebSocketTest, AClosingAfterAPendingMessageWaitsForIt) {
  namespace asio = boost::asio;
  namespace websocket = boost::beast::websocket;
  TestServer server;
  asio::io_context io;
  websocket::stream<asio::ip::tcp::socket> client(io);
  client.next_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(server.Port())});
  client.handshake("127.0.0.1", WebSocketChannel::GamePath);
  client.binary(true);
  client.write(asio::buffer(FromHex("05 00 01 07")));
  ASSERT_TRUE(server.WaitForFrames(1));

  // The client reads nothing yet: the message is in flight when the close comes.
  const std::vector<uint8_t> message(4 << 20, 7);
  ASSERT_TRUE(server.Send(message));
  server.CloseConnection();
  server.CloseConnection();
  server.Send(message);  // after the close: dropped

  boost::beast::flat_buffer in;
  client.read(in);
  EXPECT_EQ(in.size(), message.size());
  in.clear();
  boost::beast::error_code error;
  client.read(in, error);
  EXPECT_EQ(error, websocket::error::closed);
  EXPECT_EQ(in.size(), 0u);
}

}  // namespace
}  // namespace Nuvero::Tools
