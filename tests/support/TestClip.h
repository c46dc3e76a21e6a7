/*
 * Builds a tiny AVI for video tests by encoding generated pictures, and a sine tone if sound is
 * wanted, straight into a file. Both streams are set up before the header is written; then the
 * picture is encoded and flushed, then the sound, then comes the trailer. One packet and one drain
 * step serve both encoders. The ok flag carries a failure forward, so the frame loops are skipped
 * while the cleanup still runs.
 */
#pragma once
// Small video clips written with libav at test time, so no clip file is kept in the checkout.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <string>

namespace nurotest {

// An AVI of `frames` frames at 10 fps, 32 x 16, each frame one flat grey level rising with time; with
// `soundSeconds` above 0 it also carries a 16-bit mono 440 Hz track at 8000 Hz of that length.
// False when this libav has no MPEG-4 encoder.
inline bool WriteClip(const std::string &file, int frames, double soundSeconds = 0) {
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec *pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec || (soundSeconds > 0 && !pcm))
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
    // Makes each picture a keyframe, so none depends on an earlier one.
    ctx->gop_size = 1;
    bool ok = avcodec_open2(ctx, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, ctx) >= 0;
    st->time_base = ctx->time_base;
    AVStream *ast = nullptr;
    AVCodecContext *actx = nullptr;
    if (ok && soundSeconds > 0) {
        ast = avformat_new_stream(fmt, nullptr);
        actx = avcodec_alloc_context3(pcm);
        actx->sample_fmt = AV_SAMPLE_FMT_S16;
        actx->sample_rate = 8000;
        av_channel_layout_default(&actx->ch_layout, 1);
        actx->time_base = AVRational{1, 8000};
        ok = avcodec_open2(actx, pcm, nullptr) >= 0 && avcodec_parameters_from_context(ast->codecpar, actx) >= 0;
        ast->time_base = actx->time_base;
    }
    ok = ok && avio_open(&fmt->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(fmt, nullptr) >= 0;
    AVFrame *frame = av_frame_alloc();
    AVPacket *pkt = av_packet_alloc();
    frame->format = ctx->pix_fmt;
    frame->width = ctx->width;
    frame->height = ctx->height;
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    // Takes packets until the encoder has none ready. Timestamps are converted because writing the
    // header may change a stream's time base. The write takes over the packet's data and leaves
    // pkt blank for the next round.
    auto drain = [&](AVCodecContext *c, AVStream *s) {
        while (avcodec_receive_packet(c, pkt) == 0) {
            av_packet_rescale_ts(pkt, c->time_base, s->time_base);
            pkt->stream_index = s->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        // The encoder may still hold a reference to the last picture's buffer, which must not
        // change under it.
        av_frame_make_writable(frame);
        // Frames 0, 1 and 2 get brightness 40, 80 and 120; frame 5 gets 240.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                frame->data[0][y * frame->linesize[0] + x] = uint8_t(40 + i * 40);
        // In 4:2:0 the colour planes are half as wide and high, and 128 is neutral, which leaves
        // grey.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        frame->pts = i;
        ok = avcodec_send_frame(ctx, frame) >= 0;
        drain(ctx, st);
    }
    // A null frame ends the input and makes the encoder release what it still holds.
    avcodec_send_frame(ctx, nullptr);
    drain(ctx, st);
    if (ok && actx) {
        // The sound in blocks of 800 samples (a tenth of a second).
        int total = int(soundSeconds * 8000), done = 0;
        AVFrame *a = av_frame_alloc();
        while (ok && done < total) {
            a->format = AV_SAMPLE_FMT_S16;
            a->sample_rate = 8000;
            av_channel_layout_default(&a->ch_layout, 1);
            // For 0.25 s there are 2000 samples, sent as 800, 800 and 400.
            a->nb_samples = std::min(800, total - done);
            ok = av_frame_get_buffer(a, 0) >= 0;
            auto *samples = reinterpret_cast<int16_t *>(a->data[0]);
            for (int k = 0; ok && k < a->nb_samples; ++k)
                samples[k] = int16_t(8000 * std::sin(2 * 3.14159265358979 * 440 * (done + k) / 8000.0));
            a->pts = done;
            ok = ok && avcodec_send_frame(actx, a) >= 0;
            drain(actx, ast);
            // This also resets the frame's fields, so format, rate and layout are set anew for
            // each block.
            av_frame_unref(a);
            done += 800;
        }
        avcodec_send_frame(actx, nullptr);
        drain(actx, ast);
        av_frame_free(&a);
    }
    if (ok)
        av_write_trailer(fmt);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    if (actx)
        avcodec_free_context(&actx);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    return ok;
}

} // namespace nurotest
