#include "engine/host/terminal/pc_speaker.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <thread>

namespace quorble {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr int kBlock = 512;  // about 11 ms a callback
// How far ahead of the sound the engine runs, and nearer than what a stamp
// would come too late: the callback may render one more block between
// reading its place and queueing a change, so two blocks could miss it.
constexpr std::int64_t kLead = 3 * kBlock;
constexpr std::int64_t kMargin = 2 * kBlock;
// The length of sound a retune takes when nothing waits after it (0.1 ms).
constexpr std::int64_t kRetune = (kRate + 5000) / 10000;
constexpr std::size_t kQueueSize = 4096;
// The bell of the PC's video service: timer divisor 533h.
constexpr std::int32_t kBeepDivisor = 0x533;
constexpr int kBeepMs = 200;

std::int64_t NanosNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

void DropLog(void*, int, SDL_LogPriority, const char*) {}
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib reports a missing card on standard error by itself; when SDL has
// loaded it, give it a handler that keeps quiet.
void QuietAlsa() {
  void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (lib == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (void* set = dlsym(lib, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(set)(DropAlsaError);
  }
  dlclose(lib);
}

}  // namespace

PcSpeaker::PcSpeaker() : queue_(kQueueSize), synth_(kRate), scratch_(kBlock) {
  SDL_LogSetOutputFunction(DropLog, nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "QUORBLEQUIZ");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  QuietAlsa();
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBlock;
  want.callback = Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

PcSpeaker::~PcSpeaker() {
  if (device_ == 0) return;
  Off();
  // The last click of a page would be cut off by closing at once.
  const std::int64_t target = std::max(stamp_, beep_end_) + 2 * SpeakerSynth::kHalfWidth + 1;
  const std::int64_t ahead = std::max<std::int64_t>(0, target - SoundNow());
  const std::int64_t bound =
      std::min<std::int64_t>(ahead * 1'000'000'000 / kRate + 50'000'000, 500'000'000);
  WaitForPlayed(target, bound, /*rendered=*/true);
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void PcSpeaker::Fill(void* self, std::uint8_t* stream, int length) {
  static_cast<PcSpeaker*>(self)->Render(stream, length);
}

void PcSpeaker::Render(std::uint8_t* stream, int length) {
  const std::int64_t at = NanosNow();
  const std::int64_t start = synth_.Position();
  const auto samples = static_cast<std::size_t>(length) / sizeof(std::int16_t);
  for (std::size_t done = 0; done < samples;) {
    const std::size_t n = std::min(scratch_.size(), samples - done);
    synth_.Render(std::span(scratch_.data(), n), queue_);
    std::memcpy(stream + done * sizeof(std::int16_t), scratch_.data(), n * sizeof(std::int16_t));
    done += n;
  }
  Publish({start, start + static_cast<std::int64_t>(samples), at});
}

void PcSpeaker::Publish(const Played& p) {
  const std::uint32_t seq = played_seq_.load(std::memory_order_relaxed);
  played_seq_.store(seq + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  played_start_.store(p.Start, std::memory_order_relaxed);
  played_end_.store(p.End, std::memory_order_relaxed);
  played_at_.store(p.AtNanos, std::memory_order_relaxed);
  played_seq_.store(seq + 2, std::memory_order_release);
}

PcSpeaker::Played PcSpeaker::ReadPlayed() const {
  for (;;) {
    const std::uint32_t seq = played_seq_.load(std::memory_order_acquire);
    if ((seq & 1) == 0) {
      const Played p{played_start_.load(std::memory_order_relaxed),
                     played_end_.load(std::memory_order_relaxed),
                     played_at_.load(std::memory_order_relaxed)};
      std::atomic_thread_fence(std::memory_order_acquire);
      if (played_seq_.load(std::memory_order_relaxed) == seq) return p;
    }
    std::this_thread::yield();
  }
}

std::int64_t PcSpeaker::SoundNow() const {
  const Played p = ReadPlayed();
  if (p.AtNanos == 0) return 0;  // no block yet
  // The device plays the block from the callback on, one sample at a time.
  const std::int64_t since = std::max<std::int64_t>(0, NanosNow() - p.AtNanos);
  const std::int64_t into = since / 1000 * kRate / 1'000'000;
  return std::min(p.Start + into, p.End);
}

void PcSpeaker::CatchUp(std::int64_t now) {
  if (stamp_ < now + kMargin) stamp_ = now + kLead;
}

void PcSpeaker::Stamp(ToneChange change) {
  CatchUp(SoundNow());
  change.At = std::max(stamp_, last_change_ + kRetune);
  stamp_ = change.At;
  last_change_ = change.At;
  if (queue_.Push(change)) return;
  // Full only when far more is stamped than the device has played: wait for
  // room, but never for long, in case the device has stalled.
  const auto give_up = Clock::now() + std::chrono::seconds(1);
  while (Clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (queue_.Push(change)) return;
  }
}

void PcSpeaker::Tone(int hertz) {
  if (hertz <= 18 || device_ == 0) return;  // the timer can't go lower: a sounding tone goes on
  Stamp({.What = ToneChange::Kind::kTone, .Divisor = TimerDivisor(hertz)});
  sounding_ = true;
}

void PcSpeaker::Off() {
  if (device_ == 0 || !sounding_) return;
  Stamp({.What = ToneChange::Kind::kOff});
  sounding_ = false;
}

void PcSpeaker::Beep() {
  if (device_ == 0) return;
  const auto length = static_cast<std::int32_t>(std::int64_t{kBeepMs} * kRate / 1000);
  Stamp({.What = ToneChange::Kind::kBeep, .Divisor = kBeepDivisor, .Length = length});
  beep_end_ = last_change_ + length;
}

// Waits until the sound has reached `target` (or, with `rendered`, the callback
// has rendered it), for at most `max_nanos`. False when the bound ran out.
bool PcSpeaker::WaitForPlayed(std::int64_t target, std::int64_t max_nanos, bool rendered) {
  const auto deadline = Clock::now() + std::chrono::nanoseconds(max_nanos);
  for (;;) {
    const std::int64_t now = rendered ? ReadPlayed().End : SoundNow();
    if (now >= target) return true;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    // Sleep about as long as the samples still to come take, in short steps
    // so that a late callback costs little.
    const auto wait = std::chrono::microseconds((target - now) * 1'000'000 / kRate);
    std::this_thread::sleep_for(std::clamp<Clock::duration>(std::min<Clock::duration>(wait, left),
                                                            std::chrono::microseconds(100),
                                                            std::chrono::milliseconds(2)));
  }
}

void PcSpeaker::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  if (device_ == 0) {
    std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(milliseconds));
    return;
  }
  const std::int64_t now = SoundNow();
  CatchUp(now);
  stamp_ += std::int64_t{milliseconds} * kRate / 1000;
  const std::int64_t target = stamp_ - kLead;
  // As long as the samples take, and some more for a device that runs late.
  const std::int64_t bound = (target - now) * 1'000'000'000 / kRate +
                             std::int64_t{2} * kBlock * 1'000'000'000 / kRate + 40'000'000;
  if (!WaitForPlayed(target, bound, /*rendered=*/false)) {
    // The device has stalled: do not let the stamp run away from it.
    stamp_ = SoundNow() + kLead;
  }
}

}  // namespace quorble
