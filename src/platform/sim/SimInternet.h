#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Internet.h"

namespace quorvin::sim {

/// A network of the test's making: addresses and what they answer; any other fails.
class SimInternet : public Internet {
  public:
    void serve(const std::string& url, std::string body) { pages_[url] = std::move(body); }
    std::string fetch(const std::string& url, int timeoutMs,
                      const std::function<void()>& whileWaiting) override {
        fetched.push_back(url + " " + std::to_string(timeoutMs));
        if (whileWaiting) whileWaiting();
        auto it = pages_.find(url);
        return it == pages_.end() ? std::string() : it->second;
    }
    std::vector<std::string> fetched;  ///< "url timeout", in order

  private:
    std::map<std::string, std::string> pages_;
};

}  // namespace quorvin::sim
