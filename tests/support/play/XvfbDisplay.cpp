#include "support/play/XvfbDisplay.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/image/Bitmap.h"

namespace tl::test {
namespace {

constexpr int FIRST_DISPLAY = 140;
constexpr int DISPLAY_TRIES = 60;
constexpr int SERVER_READY_TIMEOUT_MS = 10000;
constexpr int READY_POLL_MS = 20;

// The screen file is an X window dump: a header of big-endian words, a colour table, then the pixel rows.
constexpr size_t XWD_HEADER_WORDS = 25;
constexpr size_t XWD_HEADER_SIZE = 0;
constexpr size_t XWD_WIDTH = 4;
constexpr size_t XWD_HEIGHT = 5;
constexpr size_t XWD_BYTE_ORDER = 7;
constexpr size_t XWD_BITS_PER_PIXEL = 11;
constexpr size_t XWD_BYTES_PER_LINE = 12;
constexpr size_t XWD_COLOUR_COUNT = 19;
constexpr size_t XWD_COLOUR_SIZE = 12;
constexpr uint32_t LEAST_SIGNIFICANT_FIRST = 0;
constexpr uint32_t OPAQUE = 0xFF000000u;
/// The server copies a frame into the screen file as the game shows it, so a read that overlaps the copy holds the
/// upper rows of one frame and the lower rows of the next. The file is read again until two reads agree, at most
/// this many times.
constexpr int CAPTURE_READS = 8;

uint32_t BigEndianWord(const std::string& bytes, size_t index) {
    const auto byte = [&](size_t offset) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[index * 4 + offset]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint32_t LittleEndianWord(const std::string& bytes, size_t offset) {
    const auto byte = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + at]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The screen file as it stands between two of the server's copies of a frame, or the last read if the screen
/// kept changing.
std::string ReadSettled(const std::filesystem::path& path) {
    std::string bytes = ReadWhole(path);
    for (int read = 1; read < CAPTURE_READS; ++read) {
        std::string again = ReadWhole(path);
        if (again == bytes) {
            break;
        }
        bytes = std::move(again);
    }
    return bytes;
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height, const std::filesystem::path& folder) : mWidth(width), mHeight(height) {
    std::filesystem::create_directories(folder);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Another server may hold a number between the look and the start, so a server that ends at once tries the next.
    const int start = FIRST_DISPLAY + static_cast<int>(getpid() % 50) * 2;
    for (int number = start; number < start + DISPLAY_TRIES && !mServer; ++number) {
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            continue;
        }
        const std::string name = ":" + std::to_string(number);
        const std::filesystem::path screenFolder = folder / ("screen" + std::to_string(number));
        std::filesystem::create_directories(screenFolder);
        auto server = std::make_unique<LoggedProgram>(
            "Xvfb",
            std::vector<std::string>{name, "-screen", "0", screen, "-fbdir", screenFolder.string(), "-nolisten", "tcp",
                                     "-br", "-noreset"},
            std::map<std::string, std::string>{}, folder / ("xvfb" + std::to_string(number) + ".log"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SERVER_READY_TIMEOUT_MS);
        mName = name;
        while (server->Running() && std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(screenFolder / "Xvfb_screen0") && Xdotool({"getdisplaygeometry"}, 2000)) {
                mServer = std::move(server);
                mScreenFile = screenFolder / "Xvfb_screen0";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(READY_POLL_MS));
        }
    }
    if (!mServer) {
        throw std::runtime_error("no X server could be started (is Xvfb installed?)");
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (mServer) {
        mServer->Stop(5000);
    }
}

Ref<Bitmap> XvfbDisplay::Capture() const {
    const std::string bytes = ReadSettled(mScreenFile);
    if (bytes.size() < XWD_HEADER_WORDS * 4) {
        throw std::runtime_error("the screen file is too short");
    }
    const uint32_t width = BigEndianWord(bytes, XWD_WIDTH);
    const uint32_t height = BigEndianWord(bytes, XWD_HEIGHT);
    const uint32_t stride = BigEndianWord(bytes, XWD_BYTES_PER_LINE);
    const size_t first =
        BigEndianWord(bytes, XWD_HEADER_SIZE) + BigEndianWord(bytes, XWD_COLOUR_COUNT) * XWD_COLOUR_SIZE;
    if (BigEndianWord(bytes, XWD_BITS_PER_PIXEL) != 32 ||
        BigEndianWord(bytes, XWD_BYTE_ORDER) != LEAST_SIGNIFICANT_FIRST ||
        first + static_cast<size_t>(stride) * height > bytes.size() || stride < width * 4) {
        throw std::runtime_error("the screen file is not of 32-bit pixels in the expected order");
    }
    Ref<Bitmap> picture = New<Bitmap>(static_cast<int32_t>(width), static_cast<int32_t>(height), false);
    const std::span<uint32_t> words = picture->words();
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            words[static_cast<size_t>(row) * width + column] =
                LittleEndianWord(bytes, first + static_cast<size_t>(row) * stride + column * 4) | OPAQUE;
        }
    }
    return picture;
}

uint32_t XvfbDisplay::Pixel(int x, int y) const {
    std::ifstream file(mScreenFile, std::ios::binary);
    std::string header(XWD_HEADER_WORDS * 4, '\0');
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size())) ||
        BigEndianWord(header, XWD_BITS_PER_PIXEL) != 32 ||
        BigEndianWord(header, XWD_BYTE_ORDER) != LEAST_SIGNIFICANT_FIRST) {
        throw std::runtime_error("the screen file is not of 32-bit pixels in the expected order");
    }
    const uint32_t width = BigEndianWord(header, XWD_WIDTH);
    const uint32_t height = BigEndianWord(header, XWD_HEIGHT);
    if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= width || static_cast<uint32_t>(y) >= height) {
        throw std::runtime_error("a pixel outside the screen");
    }
    const size_t first =
        BigEndianWord(header, XWD_HEADER_SIZE) + BigEndianWord(header, XWD_COLOUR_COUNT) * XWD_COLOUR_SIZE;
    const size_t at =
        first + static_cast<size_t>(y) * BigEndianWord(header, XWD_BYTES_PER_LINE) + static_cast<size_t>(x) * 4;
    std::string pixel(4, '\0');
    file.seekg(static_cast<std::streamoff>(at));
    if (!file.read(pixel.data(), 4)) {
        throw std::runtime_error("the screen file is too short");
    }
    return LittleEndianWord(pixel, 0) & ~OPAQUE;
}

std::optional<std::string> XvfbDisplay::Xdotool(const std::vector<std::string>& arguments, int timeoutMs) const {
    // Each run's own output file, also when a step of one player runs on a thread of its own beside another's.
    static std::atomic<int> calls = 0;
    const std::filesystem::path output =
        mToolOutputFolder / ("tl-xdotool-" + std::to_string(getpid()) + "-" + std::to_string(++calls) + ".txt");
    std::optional<int> status;
    std::string text;
    {
        LoggedProgram tool("xdotool", arguments, mToolEnvironment.with({{"DISPLAY", mName}}), output);
        status = tool.WaitForExit(timeoutMs);
        text = tool.Text();
    }
    std::filesystem::remove(output);
    if (status != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace tl::test
