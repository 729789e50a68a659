/*
 * Reads console input records on a separate thread into a queue and hands them to the caller in
 * batches. The thread blocks in the read, appends under lock_ and then signals queued_; take()
 * empties the queue under the same lock. Parking and stopping set a flag first and then inject a
 * menu record, so that the blocked read returns and the loop sees the flag.
 */
#include "console_input_win32.h"

namespace pc {

void ConsoleInputReader::start(HANDLE input) {
  if (thread_) return;
  input_ = input;
  queued_ = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
  may_read_ = ::CreateEventA(nullptr, TRUE, TRUE, nullptr);
  parked_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  reading_allowed_ = true;
  quit_ = false;
  thread_ = ::CreateThread(nullptr, 0, thread_main, this, 0, nullptr);
}

DWORD WINAPI ConsoleInputReader::thread_main(void* self) {
  static_cast<ConsoleInputReader*>(self)->run();
  return 0;
}

void ConsoleInputReader::run() {
  while (!quit_) {
    if (!reading_allowed_) {
      ::SetEvent(parked_);
      ::WaitForSingleObject(may_read_, INFINITE);
      continue;
    }
    INPUT_RECORD got[64];
    DWORD n = 0;
    if (!::ReadConsoleInputW(input_, got, 64, &n)) {
      ::Sleep(10);  // the console is gone or busy: do not spin
      continue;
    }
    if (n == 0) continue;
    {
      std::lock_guard<std::mutex> hold(lock_);
      for (DWORD i = 0; i < n; ++i)
        if (got[i].EventType != MENU_EVENT) records_.push_back(got[i]);
    }
    ::SetEvent(queued_);
  }
  ::SetEvent(parked_);
}

void ConsoleInputReader::interrupt_read() {
  INPUT_RECORD nothing = {};
  nothing.EventType = MENU_EVENT;
  DWORD written = 0;
  ::WriteConsoleInputW(input_, &nothing, 1, &written);
}

void ConsoleInputReader::park() {
  if (!thread_ || !reading_allowed_) return;
  ::ResetEvent(parked_);
  ::ResetEvent(may_read_);
  // The events are reset before the flag falls. Otherwise the thread could see the flag, find
  // may_read_ still set and loop, or set parked_ just before the reset wiped it.
  reading_allowed_ = false;
  interrupt_read();
  ::WaitForSingleObject(parked_, 2000);
}

void ConsoleInputReader::unpark() {
  if (!thread_ || reading_allowed_) return;
  reading_allowed_ = true;
  ::SetEvent(may_read_);
}

void ConsoleInputReader::stop() {
  if (!thread_) return;
  quit_ = true;
  ::SetEvent(may_read_);
  // A parked thread waits on may_read_, not in a read, so the event alone lets it go.
  if (reading_allowed_) interrupt_read();
  if (::WaitForSingleObject(thread_, 2000) == WAIT_TIMEOUT) ::TerminateThread(thread_, 0);
  ::CloseHandle(thread_);
  for (HANDLE h : {queued_, may_read_, parked_}) ::CloseHandle(h);
  thread_ = queued_ = may_read_ = parked_ = nullptr;
}

void ConsoleInputReader::wake() {
  if (queued_) ::SetEvent(queued_);
}

std::vector<INPUT_RECORD> ConsoleInputReader::take(int timeout_ms) {
  std::vector<INPUT_RECORD> out;
  {
    std::lock_guard<std::mutex> hold(lock_);
    out.assign(records_.begin(), records_.end());
    records_.clear();
  }
  // A signal left from records already taken can end the wait below early, so a caller that needs
  // records asks again after an empty result.
  if (!out.empty() || timeout_ms == 0 || !queued_) return out;
  ::WaitForSingleObject(queued_, timeout_ms < 0 ? INFINITE : DWORD(timeout_ms));
  std::lock_guard<std::mutex> hold(lock_);
  out.assign(records_.begin(), records_.end());
  records_.clear();
  return out;
}

} // namespace pc
