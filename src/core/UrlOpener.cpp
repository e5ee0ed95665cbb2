/*
 * Accepts only http and https addresses and hands them to a browser on the main thread. Open
 * checks the address on the calling thread, so a true answer does not tell whether the page
 * loaded. The replacement browser is shared state behind BrowserLock and is read when the task
 * runs, not when Open is called.
 */
#include "core/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "core/MainThread.h"
#include "platform/Log.h"
#include "platform/SystemBrowser.h"

namespace Nuvero::Game {

using Engine::Platform::Log;
using Engine::Platform::MainThread;

namespace {

std::mutex& BrowserLock() {
  static std::mutex lock;
  return lock;
}

UrlOpener::Browser& TestBrowser() {
  static UrlOpener::Browser browser;
  return browser;
}

bool HasSchemeIgnoringCase(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
  if (!HasSchemeIgnoringCase(url, "http://") && !HasSchemeIgnoringCase(url, "https://")) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool UrlOpener::Open(const std::string& url) {
  if (url.empty()) return false;
  if (!IsWebAddress(url)) {
    std::string shown = url.substr(0, 200);
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    Log::Warning("[Nuvero] Refused to open an address that is not http or https: \"" + shown + "\"");
    return false;
  }
  MainThread::RunOrPost([url] {
    Browser browser;
    {
      // Copied so that the lock is free while the browser runs; one that called SetBrowserForTests
      // would otherwise deadlock.
      std::lock_guard lock(BrowserLock());
      browser = TestBrowser();
    }
    if (browser) {
      browser(url);
    } else {
      Engine::Platform::SystemBrowser::Open(url);
    }
  });
  return true;
}

void UrlOpener::SetBrowserForTests(Browser browser) {
  std::lock_guard lock(BrowserLock());
  TestBrowser() = std::move(browser);
}

}  // namespace Nuvero::Game
