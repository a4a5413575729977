/*
 * Turns a segmentation fault into a numbered error line and exit code, after setting the terminal
 * back. The constructor maps one area that serves as the alternate signal stack and holds, at its
 * lowest address, a Record of what the handler needs. OnFault finds that record by asking
 * sigaltstack for the current stack, and the destructor puts the previous handler and stack back
 * before unmapping the area.
 */
#include "engine/host/terminal/runtime_error.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace quorble {

namespace {

constexpr std::uint32_t kMagic = 0x51554F52;
// Faults this far below the main stack's lowest page are the stack running out.
constexpr std::size_t kGuardReach = std::size_t{1} << 20;
constexpr std::size_t kStackSize = std::size_t{64} << 10;

// Lies at the bottom of the alternate signal stack: the handler finds it
// through sigaltstack, so no global is needed.
struct Record {
  std::uint32_t Magic;
  int Fd;
  bool HaveModes;
  termios Modes;
  std::size_t RestoreLength;
  char Restore[256];
  // Both stay 0 when the stack's bounds can't be read; no address is below 0, so a fault then
  // counts as number 216.
  std::uintptr_t StackLow;
  std::uintptr_t StackHigh;
  struct sigaction Previous;
  stack_t PreviousStack;
};

void WriteAll(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, data, n);
    if (w <= 0) return;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
}

// Runs on the alternate stack, as an exhausted one has no room for a handler's frame. It leaves
// through _exit, which runs no destructors, so the terminal must be given back here.
void OnFault(int, siginfo_t* info, void*) {
  stack_t current{};
  sigaltstack(nullptr, &current);
  const auto* record = static_cast<const Record*>(current.ss_sp);
  if (record == nullptr || record->Magic != kMagic) {
    signal(SIGSEGV, SIG_DFL);
    return;  // the fault comes again, now with the default action
  }
  if (record->HaveModes) tcsetattr(record->Fd, TCSANOW, &record->Modes);
  WriteAll(STDOUT_FILENO, record->Restore, record->RestoreLength);
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  // With StackLow at 0x70000000, addresses from 0x6FF00000 up to StackHigh count as the stack.
  const bool stack = address + kGuardReach >= record->StackLow && address < record->StackHigh;
  const int number = stack ? RuntimeErrorReport::kStackOverflow : RuntimeErrorReport::kFault;
  char line[40];
  WriteAll(STDOUT_FILENO, line, RuntimeErrorReport::Format(number, address, line));
  _exit(number);
}

}  // namespace

std::size_t RuntimeErrorReport::Format(int number, std::size_t address, char (&line)[40]) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr char kHead[] = "Runtime error ";
  std::size_t n = 0;
  for (const char* p = kHead; *p != '\0'; ++p) line[n++] = *p;
  line[n++] = static_cast<char>('0' + number / 100 % 10);
  line[n++] = static_cast<char>('0' + number / 10 % 10);
  line[n++] = static_cast<char>('0' + number % 10);
  for (const char* p = " at "; *p != '\0'; ++p) line[n++] = *p;
  // Eight digits, so just the low 32 bits show: 0x7FFC12345678 reads 1234:5678. The whole line is
  // 33 bytes, with no terminating zero.
  for (int shift = 28; shift >= 0; shift -= 4) {
    line[n++] = kHex[(address >> shift) & 0xF];
    if (shift == 16) line[n++] = ':';
  }
  line[n++] = '.';
  line[n++] = '\r';
  line[n++] = '\n';
  return n;
}

RuntimeErrorReport::RuntimeErrorReport(int fd, const termios* modes, std::string_view restore) {
  const long page = sysconf(_SC_PAGESIZE);
  std::size_t minimum = kStackSize;
#ifdef _SC_SIGSTKSZ
  minimum = std::max(minimum, static_cast<std::size_t>(std::max(0L, sysconf(_SC_SIGSTKSZ))));
#endif
  // Rounded up to whole pages, with the record's size added so that it takes nothing from the
  // handler's stack.
  size_ = (minimum + sizeof(Record) + static_cast<std::size_t>(page) - 1) /
          static_cast<std::size_t>(page) * static_cast<std::size_t>(page);
  void* area = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return;

  auto* record = new (area) Record{};
  record->Magic = kMagic;
  record->Fd = fd;
  record->HaveModes = modes != nullptr;
  if (modes != nullptr) record->Modes = *modes;
  // Copied, and cut at 256 bytes, so the handler doesn't depend on the caller's memory.
  record->RestoreLength = std::min(restore.size(), sizeof record->Restore);
  std::memcpy(record->Restore, restore.data(), record->RestoreLength);

  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attr, &low, &size) == 0) {
      record->StackLow = reinterpret_cast<std::uintptr_t>(low);
      record->StackHigh = record->StackLow + size;
    }
    pthread_attr_destroy(&attr);
  }

  stack_t stack{};
  stack.ss_sp = area;
  stack.ss_size = size_;
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  if (sigaltstack(&stack, &record->PreviousStack) != 0) {
    munmap(area, size_);
    return;
  }
  if (sigaction(SIGSEGV, &action, &record->Previous) != 0) {
    sigaltstack(&record->PreviousStack, nullptr);
    munmap(area, size_);
    return;
  }
  // Set last: a non-null area_ means both the stack and the handler are installed, which the
  // destructor relies on.
  area_ = area;
}

RuntimeErrorReport::~RuntimeErrorReport() {
  if (area_ == nullptr) return;
  auto* record = static_cast<Record*>(area_);
  // The handler goes first, so that it can't be entered on a stack already taken away.
  sigaction(SIGSEGV, &record->Previous, nullptr);
  sigaltstack(&record->PreviousStack, nullptr);
  munmap(area_, size_);
}

}  // namespace quorble
