// Writes the tone fixture that the compressed test files are encoded from:
//   make_test_tone OUT.wav RATE CHANNELS SECONDS
#include <cstdlib>

#include "wav_writer.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const int rate = std::atoi(argv[2]);
    const int channels = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    return qv::test::writeWav(argv[1], rate, channels, qv::test::tones(rate, channels, seconds))
               ? 0
               : 1;
}
