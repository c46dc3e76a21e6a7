#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/video/VideoPlayer.h"
#include "support/HostFixture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

using host::Object;
using host::VideoPlayer;

namespace {

// Writes a small clip: `frames` frames at 10 fps, 32 x 16, each frame one flat grey level rising with time.
bool WriteClip(const std::string &file, int frames) {
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        return false;
    AVFormatContext *fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "avi", file.c_str()) < 0)
        return false;
    AVStream *st = avformat_new_stream(fmt, nullptr);
    AVCodecContext *ctx = avcodec_alloc_context3(codec);
    ctx->width = 32;
    ctx->height = 16;
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->time_base = AVRational{1, 10};
    ctx->framerate = AVRational{10, 1};
    ctx->gop_size = 1;
    bool ok = avcodec_open2(ctx, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, ctx) >= 0;
    st->time_base = ctx->time_base;
    ok = ok && avio_open(&fmt->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(fmt, nullptr) >= 0;
    AVFrame *frame = av_frame_alloc();
    AVPacket *pkt = av_packet_alloc();
    frame->format = ctx->pix_fmt;
    frame->width = ctx->width;
    frame->height = ctx->height;
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    auto drain = [&] {
        while (avcodec_receive_packet(ctx, pkt) == 0) {
            av_packet_rescale_ts(pkt, ctx->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        av_frame_make_writable(frame);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                frame->data[0][y * frame->linesize[0] + x] = uint8_t(40 + i * 40);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        frame->pts = i;
        ok = avcodec_send_frame(ctx, frame) >= 0;
        drain();
    }
    avcodec_send_frame(ctx, nullptr);
    drain();
    if (ok)
        av_write_trailer(fmt);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    return ok;
}

class VideoDecodeTest : public nurotest::HostTest {
protected:
    VideoDecodeTest() { host::Resources::SetRoots({dataDir.Path()}); }
    ~VideoDecodeTest() override { host::Resources::ResetRoots(); }
};

TEST_F(VideoDecodeTest, ARealClipPlaysItsFramesForItsLengthAndEnds) {
    std::filesystem::create_directories(dataDir.Path() / "Videos");
    if (!WriteClip((dataDir.Path() / "Videos" / "grey.avi").string(), 5))
        GTEST_SKIP() << "no MPEG-4 encoder";
    auto *v = Object::Create("v")->AddComponent<VideoPlayer>();
    v->SetClip("Videos/grey");
    int ends = 0;
    v->AddEndListener([&](VideoPlayer &) { ++ends; });
    v->Play();
    Step();
    ASSERT_FALSE(v->IsPlaceholder());
    EXPECT_EQ(v->FrameWidth(), 32);
    EXPECT_EQ(v->FrameHeight(), 16);
    EXPECT_NEAR(v->Length(), 0.5, 0.11);
    auto grey = [&] { return int(v->FramePixels()[(8 * 32 + 16) * 4]); };
    int first = grey();
    StepSeconds(0.25);
    int later = grey();
    EXPECT_GT(later, first + 40); // a later, brighter frame is shown
    StepSeconds(0.5);
    EXPECT_FALSE(v->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
