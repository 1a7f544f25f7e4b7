// Prints how long the cross-built libjpeg-turbo takes to decode a JPEG file.
// Run it once as it is and once with JSIMD_FORCENONE=1, which makes
// libjpeg-turbo leave its SIMD code unused, to see what the SIMD code gives.
//
//   decode-benchmark FILE [ROUNDS]
#include "JpegDecoder.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: decode-benchmark FILE [ROUNDS]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    const int rounds = argc == 3 ? std::atoi(argv[2]) : 20;
    if (bytes.empty() || rounds < 1) {
        std::fprintf(stderr, "decode-benchmark: cannot read %s, or no rounds\n", argv[1]);
        return 2;
    }

    RgbImage image;
    std::string error;
    // One decode first, so that the figures leave out first-touch costs.
    if (!decodeJpeg(bytes, image, error)) {
        std::fprintf(stderr, "decode-benchmark: %s\n", error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        decodeJpeg(bytes, image, error);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const char* forced = std::getenv("JSIMD_FORCENONE");
    const double perDecode = spent.count() / rounds;
    std::printf("%dx%d JPEG, %s: %.2f ms a decode, %.1f Mpixel/s (%d rounds)\n", image.width, image.height,
        forced != nullptr && std::string(forced) == "1" ? "SIMD off" : "SIMD on", perDecode,
        static_cast<double>(image.width) * image.height / perDecode / 1000.0, rounds);
    return 0;
}
