// The video image: a "byte-array" resource or an address played frame by frame into a texture, its end, pause and
// resume, a lost GPU context, and files that are no video.
#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "LayoutFixture.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Zlib.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/utils/video/VideoHandler.h"
#include "client/utils/video/VideoStream.h"
#include "client/utils/video/VideoTextureWrapper.h"
#include "platform/PlatformIo.h"
#include "plovettecustom/display/Image.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

using Rgb = std::array<uint8_t, 3>;
/// One frame of a fixture video: its pixels, row after row.
using Picture = std::vector<Rgb>;

// A frame is two pixels, six RGB bytes, so a test can spell out whole pictures and compare them
// exactly.
constexpr int32_t VIDEO_WIDTH = 2;
constexpr int32_t VIDEO_HEIGHT = 1;
constexpr int32_t FRAMES_PER_SECOND = 10;
// The 1000.0 keeps the division in floating point. At 10 frames a second, one step is 100 ms.
constexpr double VIDEO_FRAME_MS = 1000.0 / FRAMES_PER_SECOND;
// On screen each video pixel becomes a block of 100 x 100. The layout's JSON repeats both numbers
// as literals, so change them together.
constexpr int32_t SHOWN_WIDTH = 200;
constexpr int32_t SHOWN_HEIGHT = 100;

constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb WHITE{255, 255, 255};

/// Three frames: a key frame, a delta that turns the right pixel blue, and a key frame.
const std::vector<Picture> FIXTURE_FRAMES{{RED, GREEN}, {RED, BLUE}, {WHITE, BLUE}};

// Flattens a picture to three bytes a pixel in the order red, green, blue, with no padding between
// rows. Both key frames and deltas start from this form.
Bytes RgbBytes(const Picture& picture) {
    Bytes bytes;
    for (const Rgb& pixel : picture) {
        bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    }
    return bytes;
}

/// A video file written by the format's rules; odd frames are deltas of the frame before.
Bytes VideoFile(const std::vector<Picture>& frames, int32_t width = VIDEO_WIDTH, int32_t height = VIDEO_HEIGHT) {
    // The header is 24 bytes: four of magic, then version, width, height, frame rate and frame
    // count as four-byte integers. The tests that damage a file count their offsets from this
    // layout.
    ByteArray out;
    out.writeBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(VideoStream::MAGIC), 4));
    out.writeInt(VideoStream::VERSION);
    out.writeInt(width);
    out.writeInt(height);
    out.writeInt(FRAMES_PER_SECOND);
    // The width and height above come from the parameters and are not checked against the
    // pictures, which lets a test write a header that contradicts its frames.
    out.writeInt(static_cast<int32_t>(frames.size()));
    for (size_t index = 0; index < frames.size(); ++index) {
        Bytes pixels = RgbBytes(frames[index]);
        // Frame 0 is a key frame, so a delta always has a frame before it and index - 1 cannot
        // wrap below zero.
        const bool delta = index % 2 == 1;
        if (delta) {
            const Bytes previous = RgbBytes(frames[index - 1]);
            // A delta stores the XOR with the frame before, so equal bytes become zero. From {RED,
            // GREEN} to {RED, BLUE} the six bytes are 0, 0, 0, 0, 255, 255; applying them to the
            // first picture again gives the second.
            for (size_t offset = 0; offset < pixels.size(); ++offset) {
                pixels[offset] ^= previous[offset];
            }
        }
        const Bytes body = ZlibDeflate(pixels);
        // Each frame is one type byte, the length of its compressed body, then the body. The
        // length can only be written after deflating, as it counts compressed bytes.
        out.writeByte(delta ? VideoStream::DELTA_FRAME : VideoStream::KEY_FRAME);
        out.writeInt(static_cast<int32_t>(body.size()));
        out.writeBytes(body);
    }
    return out.takeBytes();
}

// Builds a layout with one video image, feeds it documents, steps its time by hand and reads the
// drawn colours back. Time moves only through the explicit updates, so each test decides exactly
// which frame is due.
class LayoutVideoTest : public LayoutFixture {
protected:
    /// A layout holding one video image that fills 200 x 100 without smoothing, so that each video pixel is a block.
    Ref<PlovetteJSONSprite> layout() {
        auto built = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(built);
        // The forced size must equal SHOWN_WIDTH and SHOWN_HEIGHT, as drawn() derives its sampling
        // points from them. Smoothing would blend the two colours and break the exact comparisons.
        built->Generate(ParseJson(R"({"children": [{"type": "video-image", "name": "video", "forceWidth": 200,
            "forceHeight": 100, "smoothing": "none"}]})")
                            .value());
        return built;
    }
    static Ref<DynamicVideoImage> video(const Ref<PlovetteJSONSprite>& built) {
        return built->GetComponentByName<DynamicVideoImage>("video");
    }
    void addVideo(const std::string& id, const Bytes& bytes) { addDocument(id, Value(bytes), "byte-array"); }

    /// Advances the layout by a video frame's time, then draws a frame.
    void playFrame(const Ref<PlovetteJSONSprite>& built) {
        // The update comes first, so the picture drawn is already the one due after the step.
        built->Update(sClock, VIDEO_FRAME_MS);
        frame();
    }
    /// The colours drawn at the centres of the two video pixels.
    Picture drawn() {
        const Ref<Bitmap> picture = context->drawToBitmap();
        Picture colours;
        for (int32_t column = 0; column < VIDEO_WIDTH; ++column) {
            // The samples lie at x = 50 and x = 150, both at y = 50, well away from the edge
            // between the blocks. The casts keep the low eight bits of each shift, which drops
            // alpha.
            const Argb argb =
                picture->getPixel32(SHOWN_WIDTH / VIDEO_WIDTH * column + SHOWN_WIDTH / 4, SHOWN_HEIGHT / 2);
            colours.push_back(
                {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)});
        }
        return colours;
    }
};

TEST_F(LayoutVideoTest, AVideoResourcePlaysFrameByFrameAndHoldsItsLastFrame) {
    addVideo("video_fixture", VideoFile(FIXTURE_FRAMES));
    Ref<PlovetteJSONSprite> built = layout();
    Ref<DynamicVideoImage> image = video(built);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->visible()) << "a video image loads nothing by itself";
    int32_t loads = 0;
    int32_t ends = 0;
    // The listeners are added before Load because a video from memory reports its loading inside
    // that call; added later, they would miss it.
    image->loaded()->add([&loads](const Ref<DynamicImage>&) { ++loads; });
    image->pVideoCompleted->add([&ends] { ++ends; });

    image->Load("video_fixture");
    EXPECT_EQ(1, loads) << "bytes in memory are played inside Load";
    EXPECT_TRUE(image->visible());
    EXPECT_TRUE(image->hasLoaded());
    EXPECT_EQ("none", image->blendMode());
    EXPECT_DOUBLE_EQ(SHOWN_WIDTH, image->width());
    EXPECT_DOUBLE_EQ(SHOWN_HEIGHT, image->height());
    // Dividing the shown width by the scale gives back the video's own width: 200 / 100 = 2.
    EXPECT_DOUBLE_EQ(VIDEO_WIDTH, image->viewWidth() / image->scaleX());
    // Three frames at 10 a second last 0.3 seconds. After one step of 100 ms a third has played
    // and 0.2 seconds remain.
    EXPECT_DOUBLE_EQ(0.3, image->duration());

    // Drawing without an update shows frame 0, since no time has passed yet.
    frame();
    EXPECT_EQ(FIXTURE_FRAMES[0], drawn());
    playFrame(built);
    EXPECT_EQ(FIXTURE_FRAMES[1], drawn()) << "a delta frame changes only what it names";
    EXPECT_NEAR(100.0 / 3, image->percentage(), 1e-9);
    EXPECT_NEAR(0.2, image->remaining(), 1e-9);
    playFrame(built);
    EXPECT_EQ(FIXTURE_FRAMES[2], drawn());
    // The third step reaches the full 300 ms and the fourth goes beyond it, so this also covers
    // time that runs past the end.
    playFrame(built);
    playFrame(built);
    EXPECT_EQ(FIXTURE_FRAMES[2], drawn()) << "the video stops on its last frame";
    EXPECT_EQ(100, image->percentage());
    EXPECT_EQ(0, image->remaining());
    EXPECT_EQ(0, ends) << "only a video from an address reports its end";
    built->dispose();
    // Disposing the layout also resets the image: the test still holds a Ref to it and may ask for
    // its numbers, which are then zero.
    EXPECT_EQ(0, image->duration());
    EXPECT_EQ(0, image->percentage());
}

TEST_F(LayoutVideoTest, APausedVideoStandsStillUntilItResumes) {
    addVideo("video_fixture", VideoFile(FIXTURE_FRAMES));
    Ref<PlovetteJSONSprite> built = layout();
    Ref<DynamicVideoImage> image = video(built);
    image->Load("video_fixture");
    image->Pause();
    // The time of these two steps is dropped, not saved up. After Resume a single step leads to
    // frame 1; if paused time counted, the video would already be at its end.
    playFrame(built);
    playFrame(built);
    EXPECT_EQ(FIXTURE_FRAMES[0], drawn());
    EXPECT_EQ(0, image->percentage());
    image->Resume();
    playFrame(built);
    EXPECT_EQ(FIXTURE_FRAMES[1], drawn());
    built->dispose();
}

// Once a video plays, each new frame is decoded, copied and uploaded into what the first frames made: a steady frame
// of a playing video allocates nothing, neither for a key frame nor for a delta.
TEST_F(LayoutVideoTest, ASteadyFrameOfAPlayingVideoAllocatesNothing) {
    constexpr int32_t FRAMES = 30;
    // The first frames' draws still settle the GPU context's own state.
    constexpr int32_t WARM_UP_FRAMES = 10;
    std::vector<Picture> frames;
    for (int32_t index = 0; index < FRAMES; ++index) {
        // Pictures repeat every three frames while key frames and deltas alternate every two, so
        // each picture occurs in both forms.
        frames.push_back(FIXTURE_FRAMES[static_cast<size_t>(index) % FIXTURE_FRAMES.size()]);
    }
    addVideo("video_long", VideoFile(frames));
    Ref<PlovetteJSONSprite> built = layout();
    Ref<DynamicVideoImage> image = video(built);
    image->Load("video_long");
    for (int32_t index = 0; index < WARM_UP_FRAMES; ++index) {
        playFrame(built);
    }
    const int64_t before = CountedAllocationsOnThisThread();
    // Ten steps are measured, from frame 11 to frame 20, five deltas and five key frames. Stopping
    // ten frames short of the end keeps the final frame out of the count, where nothing new would
    // be decoded.
    for (int32_t index = WARM_UP_FRAMES; index < FRAMES - WARM_UP_FRAMES; ++index) {
        playFrame(built);
    }
    EXPECT_EQ(CountedAllocationsOnThisThread() - before, 0) << "a playing video's steady frames allocate";
    EXPECT_LT(image->percentage(), 100) << "the frames measured were all frames of the video";
    built->dispose();
}

TEST_F(LayoutVideoTest, ALostContextGivesTheVideoANewTextureThatGoesOnPlaying) {
    addVideo("video_fixture", VideoFile(FIXTURE_FRAMES));
    Ref<PlovetteJSONSprite> built = layout();
    Ref<DynamicVideoImage> image = video(built);
    int32_t loads = 0;
    image->loaded()->add([&loads](const Ref<DynamicImage>&) { ++loads; });
    image->Load("video_fixture");
    frame();
    // Taken before the loss, for comparison with the texture the image holds after the restore.
    const Ref<Texture> before = image->texture();
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    if (!OSConfig::ShouldHandleLostContext()) {
        GTEST_SKIP() << "this platform record does not restore lost contexts";
    }
    frame();
    // One step after the restore shows frame 1, so playback goes on from where it was. The two
    // loads are the one from Load and the one for the new texture.
    playFrame(built);
    EXPECT_EQ(2, loads) << "the image reports its new texture";
    EXPECT_NE(before, image->texture());
    EXPECT_EQ(FIXTURE_FRAMES[1], drawn());
    built->dispose();
}

// The texture wrapper alone: a stream attached before its texture exists is only remembered, and one attached to a
// wrapper that shows nothing yet is in the texture from the next frame on.
TEST_F(LayoutVideoTest, AStreamAttachedBeforeTheTextureWaitsForItAndOneAttachedAfterShowsFromTheNextFrame) {
    // Puts a bare image with the wrapper's texture on the stage at the size drawn() samples,
    // without any layout or DynamicVideoImage in between.
    const auto show = [this](const Ref<Texture>& texture) {
        auto image = New<Image>(texture);
        image->setSmoothing("none");
        image->setWidth(SHOWN_WIDTH);
        image->setHeight(SHOWN_HEIGHT);
        root->pIngameUILayer->addChild(image);
        return image;
    };
    const Picture black{{0, 0, 0}, {0, 0, 0}};
    auto early = New<VideoTextureWrapper>(VIDEO_WIDTH, VIDEO_HEIGHT);
    int32_t created = 0;
    early->pTextureCreated->add([&created](Ref<Texture>) { ++created; });
    // The stream is attached before Initialize on purpose: no texture may appear until that call,
    // which then reports exactly one.
    early->AttachNetStream(VideoStream::Open(VideoFile(FIXTURE_FRAMES)).value());
    frame();
    EXPECT_FALSE(early->texture()) << "no texture before Initialize";
    early->Initialize();
    EXPECT_EQ(1, created);
    Ref<Image> shown = show(early->texture());
    frame();
    EXPECT_EQ(FIXTURE_FRAMES[0], drawn()) << "the remembered stream plays once the texture exists";
    // The image leaves the stage before its wrapper is disposed, so no later frame draws a texture
    // whose owner is gone.
    shown->removeFromParent(true);
    early->Dispose();

    auto late = New<VideoTextureWrapper>(VIDEO_WIDTH, VIDEO_HEIGHT);
    late->Initialize();
    shown = show(late->texture());
    frame();
    EXPECT_EQ(black, drawn()) << "a wrapper without a video shows black";
    const Ref<VideoStream> stream = VideoStream::Open(VideoFile(FIXTURE_FRAMES)).value();
    // Frame 1 is a delta, so decoding up to it passes through frame 0 first. The wrapper then
    // shows the stream's current picture, not the start of the video.
    ASSERT_TRUE(stream->DecodeUpTo(1).ok());
    late->AttachNetStream(stream);
    frame();
    EXPECT_EQ(FIXTURE_FRAMES[1], drawn());
    shown->removeFromParent(true);
    late->Dispose();
}

TEST_F(LayoutVideoTest, BytesThatAreNoVideoFailTheLoad) {
    const Bytes good = VideoFile(FIXTURE_FRAMES);
    // Losing three bytes leaves the last frame shorter than the length written before it, while
    // the header and the first two frames stay whole.
    Bytes cutShort(good.begin(), good.end() - 3);
    Bytes wrongMagic = good;
    wrongMagic[0] = 'X';
    Bytes brokenFirstFrame = good;
    // The first body starts at byte 29, after 24 header bytes, one type byte and four length
    // bytes. Byte 30 is therefore the second byte of its zlib header, and flipping it breaks that
    // header's check.
    brokenFirstFrame[30] ^= 0xFF;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"wrong magic", wrongMagic},
        {"cut short", cutShort},
        {"a broken first frame", brokenFirstFrame},
        {"a video too large", VideoFile({{RED}}, VideoStream::MAX_EDGE + 1, 1)},
        {"a frame of the wrong size", VideoFile({{RED, GREEN, BLUE}})},
    };
    // Every case must fail in the same way: one error, nothing visible, nothing loaded. Each has
    // its own document id, so no case depends on the bytes of another.
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        const std::string id = std::string("video_") + broken.name;
        addVideo(id, broken.bytes);
        Ref<PlovetteJSONSprite> built = layout();
        Ref<DynamicVideoImage> image = video(built);
        int32_t errors = 0;
        image->loadError()->add([&errors] { ++errors; });
        image->Load(id);
        EXPECT_EQ(1, errors);
        EXPECT_FALSE(image->visible());
        EXPECT_FALSE(image->hasLoaded());
        // After a failed load the image stays in the layout, so it must still get through an
        // update and a draw.
        playFrame(built);
        built->dispose();
    }
}

TEST_F(LayoutVideoTest, ABrokenLaterFrameEndsTheVideoOnTheFrameBefore) {
    Bytes file = VideoFile(FIXTURE_FRAMES);
    // A zlib stream ends in a four-byte checksum, and this byte lies in it. The file's structure
    // stays intact, so AppendBytes accepts it and the damage shows only when frame 2 is decoded.
    file[file.size() - 2] ^= 0xFF;  // inside the last frame's zlib stream
    auto handler = New<VideoHandler>();
    int32_t ends = 0;
    handler->pFinishedSignal->add([&ends] { ++ends; });
    ASSERT_TRUE(handler->AppendBytes(file));
    // Three steps cover the whole 300 ms. The stream stays at frame 1, the last good one, yet the
    // video counts as fully played and signals its end a single time.
    for (int32_t step = 0; step < 3; ++step) {
        handler->Update(0, VIDEO_FRAME_MS);
    }
    EXPECT_EQ(1, ends);
    EXPECT_EQ(1, handler->netStream()->decodedFrame());
    EXPECT_EQ(100, handler->percentage());
    handler->Dispose();
}

TEST_F(LayoutVideoTest, AVideoFromAnAddressPlaysAndReportsItsEnd) {
    const Bytes file = VideoFile(FIXTURE_FRAMES);
    httplib::Server server;
    // Each connection closes after one response, so stopping the server does not have to wait for
    // an idle one.
    server.set_keep_alive_max_count(1);
    server.Get("/assets/videos/fixture.videoC", [&file](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(file.begin(), file.end()), "application/octet-stream");
    });
    // Binding before the thread starts makes the port known in time for the address below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    Ref<PlovetteJSONSprite> built = layout();
    Ref<DynamicVideoImage> image = video(built);
    int32_t ends = 0;
    image->pVideoCompleted->add([&ends] { ++ends; });
    image->LoadByUrl("http://127.0.0.1:" + std::to_string(port) + "/assets/videos/fixture.videoC");
    // The response arrives while this thread polls. The loop gives up after 2000 sleeps of at
    // least a millisecond, so a lost response fails the test instead of hanging it. No update runs
    // here, so the video is still at frame 0 afterwards.
    for (int32_t step = 0; step < 2000 && !image->hasLoaded(); ++step) {
        PollPlatformIo();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server is stopped and its thread joined before the assertion, which returns from the
    // test on failure; destroying a thread that is still joinable would terminate the whole
    // program.
    server.stop();
    serving.join();
    ASSERT_TRUE(image->hasLoaded());
    frame();
    EXPECT_EQ(FIXTURE_FRAMES[0], drawn());
    // Three steps play the full 300 ms, after which the end has been reported. The extra step
    // further down shows that it is not reported again.
    for (int32_t step = 0; step < 3; ++step) {
        playFrame(built);
    }
    EXPECT_EQ(FIXTURE_FRAMES[2], drawn());
    EXPECT_EQ(1, ends);
    playFrame(built);
    EXPECT_EQ(1, ends) << "the end is reported once";
    built->dispose();
}

}  // namespace
}  // namespace tl::test
