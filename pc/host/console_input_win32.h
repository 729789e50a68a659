// The console's input records, read on a thread of their own.
//
// Reading is the one way to get input records from every console: Wine's
// console, for one, takes keys from its terminal only while a read is
// waiting, and neither counting the records nor waiting on the input
// handle makes it look. So a thread waits in ReadConsoleInputW and queues
// what comes; the backend takes the queue with a time-out of its own.
//
// While a child program has the console the thread is parked: it does not
// read, so the child gets every key. park() wakes a waiting read with an
// input record of no meaning (a menu event) that nobody acts on.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

namespace pc {

class ConsoleInputReader {
public:
  ConsoleInputReader() = default;
  ~ConsoleInputReader() { stop(); }
  ConsoleInputReader(const ConsoleInputReader&) = delete;
  ConsoleInputReader& operator=(const ConsoleInputReader&) = delete;

  void start(HANDLE input);
  void stop();
  void park();    // returns once the thread reads no more
  void unpark();
  // The records queued, waiting up to timeout_ms for some (-1: until some
  // come, or wake() is called).
  std::vector<INPUT_RECORD> take(int timeout_ms);
  // Ends a take() that waits (from any thread).
  void wake();

private:
  static DWORD WINAPI thread_main(void* self);
  void run();
  void interrupt_read();

  HANDLE input_ = nullptr;
  HANDLE thread_ = nullptr;
  HANDLE queued_ = nullptr;    // auto-reset: records came, or wake()
  HANDLE may_read_ = nullptr;  // manual-reset: the thread may read
  HANDLE parked_ = nullptr;    // manual-reset: the thread has stopped reading
  std::atomic<bool> reading_allowed_{true};
  std::atomic<bool> quit_{false};
  std::mutex lock_;
  std::deque<INPUT_RECORD> records_;
};

} // namespace pc
