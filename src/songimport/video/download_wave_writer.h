#pragma once
// Writes PCM samples as a RIFF WAVE file. Up to two channels and 16 bits the header
// is the plain 46-byte one (a format chunk of 18 bytes); wider samples add a
// "fact" chunk, more channels use the extensible format. Sizes are completed when
// the writer closes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/audio_result.h"

namespace qv::game {

enum class WaveFormat : std::uint16_t {
    WAVE_FORMAT_UNKNOWN = 0,
    WAVE_FORMAT_PCM = 1,
    WAVE_FORMAT_IEEE_FLOAT = 3,
    WAVE_FORMAT_EXTENSIBLE = 65534,
};

class WaveWriter {
  public:
    struct Format {
        int numChannels = 2;
        int sampleRate = 44100;  // Hz
        int bitsPerSample = 16;
    };

    // Creates the file and writes its header. Fails when the file exists and
    // `rewrite` is false, or when it cannot be written.
    static AudioResult<std::unique_ptr<WaveWriter>> open(const std::filesystem::path& fileName,
                                                         Format format, bool rewrite);
    ~WaveWriter();  // closes
    WaveWriter(const WaveWriter&) = delete;
    WaveWriter& operator=(const WaveWriter&) = delete;

    const std::filesystem::path& FileName() const { return _fileName; }
    int NumChannels() const { return _numChannels; }
    int SampleRate() const { return _sampleRate; }
    int BitsPerSample() const { return _bitsPerSample; }
    // Only 8, 16, 24 and 32 are taken; anything else keeps the width.
    void setBitsPerSample(int bits);
    int OrigResolution() const { return _origResolution; }
    // Only 8, 16 and 32 are taken.
    void setOrigResolution(int bits);
    std::uint32_t dataWritten() const { return _dataWritten; }
    std::uint32_t headerLength() const { return _offsetDataSize + 4; }

    // `length` counts bytes of the source buffer.
    void Write(const std::int16_t* buffer, std::size_t length);
    void Write(const float* buffer, std::size_t length);
    void Write(const std::uint8_t* buffer, std::size_t length);
    void WriteNoConvert(const std::uint8_t* bytes, std::size_t length);
    void WriteSample(std::int16_t sample);
    void WriteSample(float sample);
    void WriteSample(std::uint8_t sample);
    void WriteSampleNoConvert(std::uint8_t byte);

    // Completes the sizes and closes the file. False when a write failed.
    bool Close();

  private:
    WaveWriter(std::filesystem::path fileName, Format format);
    bool writeHeader();
    void writeScaled(double sample);  // sample in [-1, 1]
    template <class T>
    void put(T value);

    bool disposed = false;
    std::uint32_t _waveHeaderSize = 38;
    std::uint32_t _waveHeaderFormatSize = 18;
    std::uint32_t _offsetDataSize = 42;
    std::uint32_t _offsetSampleSize = 46;
    std::uint32_t _dataWritten = 0;
    std::ofstream _fs;
    std::unique_ptr<char[]> _buffer;
    std::filesystem::path _fileName;
    int _numChannels = 2;
    int _sampleRate = 44100;
    int _bitsPerSample = 16;
    int _origResolution = 16;
};

}  // namespace qv::game
