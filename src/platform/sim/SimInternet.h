#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Internet.h"
#include "platform/sim/SimEventLoop.h"

namespace quorvin::sim {

/// A network of the test's making: addresses and what they answer; any other fails.
class SimInternet : public Internet {
  public:
    void serve(const std::string& url, std::string body) { pages_[url] = std::move(body); }
    /// The address takes the connection and never answers: a fetch of it lets the loop's
    /// virtual time pass, asking keepGoing every 20 ms, until that says stop or the
    /// time-out has passed; it then gives the empty text.
    void hang(const std::string& url, SimEventLoop& loop) { hanging_[url] = &loop; }

    std::string fetch(const std::string& url, int timeoutMs,
                      const std::function<bool()>& keepGoing) override {
        fetched.push_back(url + " " + std::to_string(timeoutMs));
        if (auto h = hanging_.find(url); h != hanging_.end()) {
            SimEventLoop& loop = *h->second;
            const std::int64_t end = loop.tickCount() + timeoutMs;
            while (loop.tickCount() < end) {
                loop.blockFor(kTurnMs);
                if (keepGoing && !keepGoing()) break;
            }
            return {};
        }
        if (keepGoing) keepGoing();
        auto it = pages_.find(url);
        return it == pages_.end() ? std::string() : it->second;
    }
    std::vector<std::string> fetched;  ///< "url timeout", in order

  private:
    static constexpr int kTurnMs = 20;
    std::map<std::string, std::string> pages_;
    std::map<std::string, SimEventLoop*> hanging_;
};

}  // namespace quorvin::sim
