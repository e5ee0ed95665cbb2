#include "core/WebGLBridge.h"

#include "platform/ByteSockets.h"

namespace Nuvero::Engine::Platform {

int32_t WebGLBridge::CreateSocket(const std::string& wsUrl) {
  return IsWebGLRuntime ? ByteSockets::Current()->CreateSocket(wsUrl) : -1;
}

int32_t WebGLBridge::GetSocketState(int32_t id) {
  return IsWebGLRuntime ? ByteSockets::Current()->GetSocketState(id) : ByteSockets::Closed;
}

int32_t WebGLBridge::GetAvailableBytes(int32_t id) {
  return IsWebGLRuntime ? ByteSockets::Current()->GetAvailableBytes(id) : 0;
}

int32_t WebGLBridge::PeekBytes(int32_t id, uint8_t* dest, int32_t count) {
  return IsWebGLRuntime ? ByteSockets::Current()->PeekBytes(id, dest, count) : 0;
}

int32_t WebGLBridge::ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen) {
  return IsWebGLRuntime ? ByteSockets::Current()->ReadBytes(id, dest, maxLen) : 0;
}

bool WebGLBridge::SendBytes(int32_t id, const std::vector<uint8_t>& src) {
  return IsWebGLRuntime && ByteSockets::Current()->SendBytes(id, src);
}

void WebGLBridge::CloseSocket(int32_t id) {
  if (IsWebGLRuntime) ByteSockets::Current()->CloseSocket(id);
}

}  // namespace Nuvero::Engine::Platform
