#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quorvin {

/// Turns SIGTERM, SIGINT and SIGHUP into a call on the user-interface thread, so that a
/// program ended from outside can let go of what it holds and close as its window does.
/// One instance at a time.
class QtTermination : public QObject {
  public:
    /// onSignal gets the signal's number.
    explicit QtTermination(std::function<void(int)> onSignal);
    ~QtTermination() override;

  private:
    void readSignal();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quorvin
