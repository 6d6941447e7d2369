/*
 * Writes a WAV file as a stream whose sizes are known only at the end. open() checks the format,
 * opens the file and writes a header with zeros in the size fields. The sample methods then
 * convert to the file's width, append the data and count its bytes in _dataWritten. Close() seeks
 * back and fills in the sizes from that count. Write errors are not reported per sample; they stay
 * in the stream state and show up in the result of Close().
 */
#include "songimport/video/download_wave_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

namespace qv::game {

namespace {

// Sub-format GUIDs of the extensible header in their binary form (the first three
// groups little-endian): 00000001-0000-0010-8000-00aa00389b71 and 00000003-....
constexpr std::array<std::uint8_t, 16> guidBytes(std::uint8_t first) {
    return {first, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
            0x80,  0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
}

// Each listed mask has as many bits set as there are channels: 0x33 has four, 0x13F has seven. One
// and two channels never get here, because their header is not extensible.
std::uint32_t channelMask(int channels) {
    switch (channels) {
        case 3:
            return 0x7;
        case 4:
            return 0x33;
        case 5:
            return 0x37;
        case 6:
            return 0x3F;
        case 7:
            return 0x13F;
        case 8:
            return 0xFF;
        case 9:
            return 0x1FF;
        default:
            return 0x80000000u;
    }
}

bool isFileWidth(int bits) {
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

WaveWriter::WaveWriter(std::filesystem::path fileName, Format format)
    : _fileName(std::move(fileName)),
      _numChannels(format.numChannels),
      _sampleRate(format.sampleRate) {
    setBitsPerSample(format.bitsPerSample);
    const bool extensible = _numChannels > 2;
    const bool withFact = extensible || _bitsPerSample > 16;
    _waveHeaderFormatSize = extensible ? 40 : 18;
    // The RIFF size leaves out the first 8 bytes of the file. For plain 16-bit stereo that is 4
    // for "WAVE", 8 + 18 for the format chunk and 8 for the data chunk's head, 38 in all. An
    // extensible format adds 22, a fact chunk 12.
    _waveHeaderSize = 38 + (extensible ? 22 : 0) + (withFact ? 12 : 0);
    // Position of the data size field: 12 + 8 + 18 bytes come before "data" and its 4 letters end
    // at 42. These offsets must match the order of writes in writeHeader(), or Close() overwrites
    // the wrong bytes.
    _offsetDataSize = 42 + (extensible ? 22 : 0) + (withFact ? 12 : 0);
    _offsetSampleSize = 46 + (extensible ? 22 : 0);
}

AudioResult<std::unique_ptr<WaveWriter>> WaveWriter::open(const std::filesystem::path& fileName,
                                                          Format format, bool rewrite) {
    using Result = AudioResult<std::unique_ptr<WaveWriter>>;
    std::error_code ec;
    if (!rewrite && std::filesystem::exists(fileName, ec)) {
        return Result::failure("The file " + fileName.string() + " already exists!");
    }
    if (format.numChannels < 1 || format.sampleRate < 1) {
        return Result::failure(fileName.string() + ": no channel information");
    }
    std::unique_ptr<WaveWriter> writer(new WaveWriter(fileName, format));
    // A buffer of bits x 4096 bytes: 64 KiB per file write at 16 bits.
    const auto bufferSize = static_cast<std::size_t>(writer->_bitsPerSample) * 4096;
    writer->_buffer = std::make_unique<char[]>(bufferSize);
    // The buffer has to be set before the file is opened; afterwards the library may ignore it.
    writer->_fs.rdbuf()->pubsetbuf(writer->_buffer.get(), static_cast<std::streamsize>(bufferSize));
    writer->_fs.open(fileName, std::ios::binary | std::ios::trunc | std::ios::out);
    if (!writer->_fs || !writer->writeHeader()) {
        return Result::failure("The Wave Header could not be written: " + fileName.string());
    }
    return Result(std::move(writer));
}

WaveWriter::~WaveWriter() {
    Close();
}

void WaveWriter::setBitsPerSample(int bits) {
    // An unsupported width is ignored and the previous value stays.
    if (isFileWidth(bits)) _bitsPerSample = bits;
}

void WaveWriter::setOrigResolution(int bits) {
    if (bits == 8 || bits == 16 || bits == 32) _origResolution = bits;
}

template <class T>
void WaveWriter::put(T value) {
    static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");
    _fs.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

bool WaveWriter::writeHeader() {
    const bool extensible = _numChannels > 2;
    // The same condition appears in the constructor and in Close(); all three must agree on
    // whether the fact chunk exists.
    const bool withFact = extensible || _bitsPerSample > 16;
    const auto bytesPerSample = static_cast<std::uint32_t>(_bitsPerSample / 8);
    const auto blockAlign = static_cast<std::uint16_t>(_numChannels * bytesPerSample);
    const bool isFloat = _bitsPerSample > 24;
    _fs.write("RIFF", 4);
    put<std::uint32_t>(0);
    _fs.write("WAVEfmt ", 8);
    put<std::uint32_t>(_waveHeaderFormatSize);
    const auto tag = extensible ? WaveFormat::WAVE_FORMAT_EXTENSIBLE
                     : isFloat  ? WaveFormat::WAVE_FORMAT_IEEE_FLOAT
                                : WaveFormat::WAVE_FORMAT_PCM;
    put(static_cast<std::uint16_t>(tag));
    put(static_cast<std::uint16_t>(_numChannels));
    put(static_cast<std::uint32_t>(_sampleRate));
    // Bytes per second: 44100 Hz in 16-bit stereo has a block of 4 bytes, giving 176400.
    put(static_cast<std::uint32_t>(_sampleRate) * blockAlign);
    put(blockAlign);
    put(static_cast<std::uint16_t>(_bitsPerSample));
    put<std::uint16_t>(extensible ? 22 : 0);
    if (extensible) {
        put(static_cast<std::uint16_t>(_bitsPerSample));
        put(channelMask(_numChannels));
        const auto guid = guidBytes(isFloat ? 3 : 1);
        _fs.write(reinterpret_cast<const char*>(guid.data()), guid.size());
    }
    if (withFact) {
        _fs.write("fact", 4);
        put<std::uint32_t>(4);
        put<std::uint32_t>(0);
    }
    _fs.write("data", 4);
    put<std::uint32_t>(0);
    return static_cast<bool>(_fs);
}

void WaveWriter::writeScaled(double sample) {
    // Clamping keeps loud input from wrapping around in the integer formats: 1.2 becomes 1.0 and
    // is written as 32767 at 16 bits.
    sample = std::clamp(sample, -1.0, 1.0);
    switch (_bitsPerSample) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128, so -1.0, 0 and 1.0 become 1, 128
            // and 255.
            put(static_cast<std::uint8_t>(std::lround(sample * 127.0) + 128));
            break;
        case 16:
            put(static_cast<std::int16_t>(std::lround(sample * 32767.0)));
            break;
        case 24: {
            const auto v = static_cast<std::int32_t>(std::lround(sample * 8388607.0));
            // There is no 24-bit integer type, so the low three bytes are written by hand, lowest
            // first. The sign survives in the top one: -1 gives FF FF FF.
            const std::array<char, 3> bytes{static_cast<char>(v & 0xFF),
                                            static_cast<char>((v >> 8) & 0xFF),
                                            static_cast<char>((v >> 16) & 0xFF)};
            _fs.write(bytes.data(), 3);
            break;
        }
        default:
            put(static_cast<float>(sample));
            break;
    }
    _dataWritten += static_cast<std::uint32_t>(_bitsPerSample / 8);
}

void WaveWriter::WriteSample(std::int16_t sample) {
    if (_bitsPerSample == 16) {
        put(sample);
        _dataWritten += 2;
        return;
    }
    // Dividing by 32768 maps the lowest input, -32768, to exactly -1.0; the highest ends just
    // below 1.0.
    writeScaled(sample / 32768.0);
}

void WaveWriter::WriteSample(float sample) {
    // A float goes into a 32-bit file unchanged, without the clamp that the other widths get.
    if (_bitsPerSample == 32) {
        put(sample);
        _dataWritten += 4;
        return;
    }
    writeScaled(sample);
}

void WaveWriter::WriteSample(std::uint8_t sample) {
    if (_bitsPerSample == 8) {
        put(sample);
        _dataWritten += 1;
        return;
    }
    writeScaled((static_cast<int>(sample) - 128) / 128.0);
}

void WaveWriter::WriteSampleNoConvert(std::uint8_t byte) {
    put(byte);
    _dataWritten += 1;
}

void WaveWriter::Write(const std::int16_t* buffer, std::size_t length) {
    // length counts bytes, not samples, and an incomplete last sample is dropped: 7 bytes write 3
    // samples.
    for (std::size_t i = 0; i < length / 2; ++i) WriteSample(buffer[i]);
}

void WaveWriter::Write(const float* buffer, std::size_t length) {
    for (std::size_t i = 0; i < length / 4; ++i) WriteSample(buffer[i]);
}

void WaveWriter::Write(const std::uint8_t* buffer, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) WriteSample(buffer[i]);
}

void WaveWriter::WriteNoConvert(const std::uint8_t* bytes, std::size_t length) {
    // The bytes must already be in the file's own format, since only their count is tracked here.
    _fs.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(length));
    _dataWritten += static_cast<std::uint32_t>(length);
}

bool WaveWriter::Close() {
    // The destructor calls Close() as well, so a second call must leave the finished file alone.
    if (disposed) return true;
    disposed = true;
    if (!_fs.is_open()) return false;
    _fs.seekp(4);
    // Byte 4 holds the RIFF size. With the 38-byte header and 1000 bytes of data it becomes 1038.
    put(_waveHeaderSize + _dataWritten);
    if (_numChannels > 2 || _bitsPerSample > 16) {
        const auto block = static_cast<std::uint32_t>(_numChannels * (_bitsPerSample / 8));
        _fs.seekp(_offsetSampleSize);
        // The fact chunk counts samples per channel: 1200 bytes of 32-bit stereo in blocks of 8
        // give 150.
        put<std::uint32_t>(block == 0 ? 0 : _dataWritten / block);
    }
    _fs.seekp(_offsetDataSize);
    put(_dataWritten);
    // Flushing before the state is read lets errors from buffered writes count in the result.
    _fs.flush();
    const bool good = static_cast<bool>(_fs);
    _fs.close();
    return good;
}

}  // namespace qv::game
