// The real speaker through SDL: the disk driver writes what the device would
// have played to a file, as 16-bit mono samples at 48 kHz, which the tests read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/terminal/pc_speaker.h"
#include "tests/host/speaker_samples.h"

namespace quorble {
namespace {

using speaker_samples::CrossingHertz;
using speaker_samples::Loud;
using speaker_samples::Samples;
using speaker_samples::SignChanges;
using speaker_samples::TimerHertz;

constexpr int kRate = 48000;
constexpr std::int64_t kMs = kRate / 1000;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SpeakerDeviceTest : public testing::Test {
 protected:
  SpeakerDeviceTest() : path_(testing::TempDir() + "speaker_XXXXXX") {
    const int fd = mkstemp(path_.data());
    if (fd >= 0) close(fd);
  }
  ~SpeakerDeviceTest() override { unlink(path_.c_str()); }

  // Plays `script` between stretches of silence and returns what the device got.
  Samples Record(const std::function<void(PcSpeaker&)>& script) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", path_);
    {
      PcSpeaker speaker;
      EXPECT_TRUE(speaker.Audible());
      speaker.Pause(30);
      script(speaker);
      speaker.Pause(60);
    }
    std::ifstream in(path_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Samples s(bytes.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
      // Native order, as asked of SDL.
      std::int16_t v;
      std::memcpy(&v, bytes.data() + 2 * i, 2);
      s[i] = v;
    }
    return s;
  }

 private:
  std::string path_;
};

TEST_F(SpeakerDeviceTest, TonesArePlayedWithTheirPitchAndLength) {
  struct Case {
    const char* Name;
    std::function<void(PcSpeaker&)> Script;
    std::int64_t Length;  // samples
    double Hertz;         // 0: too short to measure
  };
  const Case cases[] = {
      {"the click",
       [](PcSpeaker& s) {
         s.Tone(350);
         s.Pause(40);
         s.Off();
         s.Pause(50);
       },
       40 * kMs, TimerHertz(350)},
      {"a 1 ms tone",
       [](PcSpeaker& s) {
         s.Tone(1000);
         s.Pause(1);
         s.Off();
       },
       1 * kMs, 0},
      {"18 Hz or less leaves the tone sounding",
       [](PcSpeaker& s) {
         s.Tone(350);
         s.Pause(20);
         s.Tone(18);
         s.Pause(20);
         s.Off();
       },
       40 * kMs, TimerHertz(350)},
      {"a beep while the engine goes on", [](PcSpeaker& s) { s.Beep(); }, 200 * kMs,
       TimerHertz(896)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Samples s = Record(c.Script);
    const auto loud = Loud(s);
    ASSERT_GE(loud.Begin, 0) << "nothing was played";
    // Sample content, not wall time: a loaded machine may stretch a tone
    // (its stop comes late), never shorten it much.
    EXPECT_GE(loud.Length(), c.Length - 4);
    EXPECT_LE(loud.Length(), c.Length + 15 * kMs);
    if (c.Hertz > 0) {
      // Over its second half, so that a change on the way shows.
      const auto end = static_cast<std::size_t>(loud.Begin + c.Length);
      EXPECT_NEAR(CrossingHertz(s, end - static_cast<std::size_t>(c.Length / 2), end, kRate),
                  c.Hertz, c.Hertz * 0.01);
    }
  }
}

TEST_F(SpeakerDeviceTest, RetunesBackToBackAreHeardAsAShortFallingBuzz) {
  const Samples s = Record([](PcSpeaker& speaker) {
    for (int n = 500; n >= 10; --n) speaker.Tone(2 * n);
    speaker.Off();
  });
  const auto loud = Loud(s);
  ASSERT_GE(loud.Begin, 0) << "nothing was played";
  // 491 retunes of about 0.1 ms each, not one instant.
  EXPECT_GT(loud.Length(), 40 * kMs);
  EXPECT_LT(loud.Length(), 60 * kMs);
  const auto begin = static_cast<std::size_t>(loud.Begin);
  const auto tenth = static_cast<std::size_t>(loud.Length() / 10);
  EXPECT_GT(SignChanges(s, begin, begin + tenth),
            4 * SignChanges(s, begin + 9 * tenth, begin + 10 * tenth));
}

TEST_F(SpeakerDeviceTest, RunOfOneMillisecondTonesKeepsItsRhythm) {
  constexpr int kTones = 10;
  const Samples s = Record([](PcSpeaker& speaker) {
    for (int i = 0; i < kTones; ++i) {
      speaker.Tone(1000);
      speaker.Pause(1);
      speaker.Off();
      speaker.Pause(1);
    }
  });
  std::vector<std::int64_t> starts;
  std::size_t from = 0;
  for (int i = 0; i < kTones; ++i) {
    const auto loud = Loud(s, from);
    if (loud.Begin < 0) break;
    // The tone's own 1 ms, up to the silence between.
    const auto tone = Loud(s, static_cast<std::size_t>(loud.Begin),
                           static_cast<std::size_t>(loud.Begin + 3 * kMs / 2));
    EXPECT_NEAR(tone.Length(), kMs, 3) << "tone " << i;
    starts.push_back(tone.Begin);
    from = static_cast<std::size_t>(tone.End + kMs / 4);
  }
  ASSERT_EQ(starts.size(), std::size_t{kTones});
  // Every tone 2 ms after the one before; a machine under load may stretch
  // one gap, the sound time must not drift everywhere.
  int off_beat = 0;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    if (std::abs(starts[i] - starts[i - 1] - 2 * kMs) > 2) ++off_beat;
  }
  EXPECT_LE(off_beat, 1);
}

TEST(SpeakerNoDeviceTest, IsSilentAndPausesStillTakeTheirTime) {
  ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent-driver");
  PcSpeaker speaker;
  EXPECT_FALSE(speaker.Audible());
  speaker.Tone(350);
  speaker.Beep();
  const auto start = std::chrono::steady_clock::now();
  speaker.Pause(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  speaker.Off();
}

}  // namespace
}  // namespace quorble
