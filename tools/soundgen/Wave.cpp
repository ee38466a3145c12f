/*
 * Holds one clip's samples from first mix to finished WAV. Voices accumulate through Add, then one
 * finishing pass removes DC: FinishEffect for one-shot clips, which it may also shorten, or
 * FinishLoop for loops, which keeps the length. Both passes change the level, so NormalisePeak
 * gives the requested peak only when it runs after them. WriteWav leaves the samples as they are
 * and converts to 16 bits on the way out.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace ZembraClicker::SoundGen
{

Wave::Wave(std::size_t length, bool looping) : _samples(length, 0.0), _looping(looping) {}

void Wave::Add(std::int64_t index, double value)
{
    const auto length = static_cast<std::int64_t>(_samples.size());
    if (length == 0)
        return;
    // The second modulo handles negative indices, because % keeps the sign in C++: with length
    // 100, index -1 becomes -1, then 99. A one-shot wave drops whatever falls outside instead.
    if (_looping)
        index = ((index % length) + length) % length;
    else if (index < 0 || index >= length)
        return;
    _samples[static_cast<std::size_t>(index)] += value;
}

double Wave::Peak() const
{
    double peak = 0.0;
    for (double sample : _samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::Rms() const
{
    if (_samples.empty())
        return 0.0;
    double sum = 0.0;
    for (double sample : _samples)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

void Wave::FinishEffect(double fadeInSeconds, double fadeOutSeconds)
{
    // One-pole DC blocker, corner about 7 Hz: far below anything we play.
    constexpr double pole = 0.998;
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& sample : _samples)
    {
        // A constant input cancels against previousIn, and what is left decays by 0.998 per
        // sample. The corner is about (1 - 0.998) * 22050 / (2 * pi), or 7 Hz.
        const double out = sample - previousIn + pole * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = out;
    }

    // Drop the inaudible tail (below -66 dB of the peak) but keep room for the fade.
    const double threshold = Peak() * 0.0005;
    std::size_t end = _samples.size();
    // The comparison is strict, so an all-zero clip has threshold 0 and keeps its full length.
    while (end > 0 && std::abs(_samples[end - 1]) < threshold)
        --end;
    const auto fadeOut = static_cast<std::size_t>(fadeOutSeconds * SampleRate);
    // The minimum only lets the clip shrink; resize must not append samples.
    _samples.resize(std::min(_samples.size(), end + fadeOut));

    const auto fadeIn = static_cast<std::size_t>(fadeInSeconds * SampleRate);
    const std::size_t length = _samples.size();
    for (std::size_t i = 0; i < length; ++i)
    {
        double gain = 1.0;
        // A zero fade length never enters its branch, which also avoids dividing by zero. When
        // both fades cover a sample their gains multiply.
        if (i < fadeIn)
            gain *=
                0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fadeIn));
        const std::size_t fromEnd = length - 1 - i;
        if (fromEnd < fadeOut)
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) /
                                         static_cast<double>(fadeOut));
        _samples[i] *= gain;
    }
}

void Wave::FinishLoop()
{
    if (_samples.empty())
        return;
    double mean = 0.0;
    for (double sample : _samples)
        mean += sample;
    mean /= static_cast<double>(_samples.size());
    for (double& sample : _samples)
        sample -= mean;
}

void Wave::NormalisePeak(double peak)
{
    const double current = Peak();
    // A silent clip has no peak to scale from, so it stays as it is.
    if (current <= 0.0)
        return;
    const double gain = peak / current;
    for (double& sample : _samples)
        sample *= gain;
}

namespace
{

// Writes the lowest byte first whatever the host's byte order: 22050 is 0x5622 and goes out in
// four bytes as 22 56 00 00.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

void Wave::WriteWav(const std::filesystem::path& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size excludes its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36.
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4); // format chunk size
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, SampleRate, 4);
    WriteLittleEndian(out, SampleRate * 2, 4); // bytes per second
    WriteLittleEndian(out, 2, 2);              // block align
    WriteLittleEndian(out, 16, 2);             // bits per sample
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (double sample : _samples)
    {
        // Clamping comes before the cast so that loud samples saturate instead of overflowing: 1.2
        // scales to 39320 and is written as 32767.
        const double scaled = std::clamp(std::round(sample * 32767.0), -32767.0, 32767.0);
        const auto value = static_cast<std::int16_t>(scaled);
        WriteLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace ZembraClicker::SoundGen
