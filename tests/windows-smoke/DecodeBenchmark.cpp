// Prints how long the program's decoder, over the cross-built libjpeg-turbo,
// takes to decode a JPEG file into a pixel buffer.
// Run it once as it is and once with JSIMD_FORCENONE=1, which makes
// libjpeg-turbo leave its SIMD code unused, to see what the SIMD code gives.
//
//   decode-benchmark FILE [ROUNDS]
#include "vcl/pictures/Jpeg.h"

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

    // One decode first, so that the figures leave out first-touch costs.
    vcl::TPixelBuffer image = vcl::decodeJpeg(bytes);
    if (image.Empty()) {
        std::fprintf(stderr, "decode-benchmark: %s is not a JPEG the decoder takes\n", argv[1]);
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        image = vcl::decodeJpeg(bytes);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const char* forced = std::getenv("JSIMD_FORCENONE");
    const double perDecode = spent.count() / rounds;
    std::printf("%dx%d JPEG, %s: %.2f ms a decode, %.1f Mpixel/s (%d rounds)\n", image.Width, image.Height,
        forced != nullptr && std::string(forced) == "1" ? "SIMD off" : "SIMD on", perDecode,
        static_cast<double>(image.Width) * image.Height / perDecode / 1000.0, rounds);
    return 0;
}
