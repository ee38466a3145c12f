#pragma once
// A mono clip being synthesised, in floating point at the game's clip rate. A looping wave wraps
// whatever is written past its end to its start, exactly as a note's tail rings into the next
// pass of the loop, which is what makes the loop seamless.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ZembraClicker::SoundGen
{

class Wave
{
public:
    static constexpr int SampleRate = 22050;

    Wave(std::size_t length, bool looping);

    void Add(std::int64_t index, double value);
    std::size_t Length() const { return _samples.size(); }
    bool Looping() const { return _looping; }
    const std::vector<double>& Samples() const { return _samples; }

    double Peak() const;
    double Rms() const;

    // Effects: a gentle high-pass against DC, then cut the silent tail and fade both ends so the
    // clip starts and stops at exactly zero.
    void FinishEffect(double fadeInSeconds, double fadeOutSeconds);
    // Music: remove the mean only; a filter would break the sample-exact loop.
    void FinishLoop();
    void NormalisePeak(double peak);

    // 16-bit PCM mono WAV. Throws std::runtime_error when the file cannot be written.
    void WriteWav(const std::filesystem::path& path) const;

private:
    std::vector<double> _samples;
    bool _looping;
};

} // namespace ZembraClicker::SoundGen
