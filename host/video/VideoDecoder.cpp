/*
 * Turns the video stream of a clip into RGBA pictures, one pixel buffer at a time, as a caller's
 * clock asks for them. Open builds the chain of demuxer, codec and scaler; DecodeUntil then draws
 * on ReadFrame and keeps one decoded frame waiting until its time comes. Rewind moves the read
 * position back and drops that waiting frame with it. ReadAudioTrack shares only the remembered
 * file path and opens contexts of its own.
 */
#include "host/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>

namespace host {

VideoDecoder::~VideoDecoder() {
    Close();
}

// Works on a half-built chain as well, since each pointer is tested first; Open relies on this in
// its failure paths.
void VideoDecoder::Close() {
    if (sws_)
        sws_freeContext(sws_);
    // sws_freeContext takes the pointer by value, so it has to be cleared by hand; the other free
    // calls take its address and null it themselves.
    sws_ = nullptr;
    if (frame_)
        av_frame_free(&frame_);
    if (packet_)
        av_packet_free(&packet_);
    if (codec_)
        avcodec_free_context(&codec_);
    if (format_)
        avformat_close_input(&format_);
    stream_ = -1;
    pixels_.clear();
}

bool VideoDecoder::Open(const std::string &file, std::string &error) {
    Close();
    // On failure avformat_open_input frees the context and leaves format_ null, so this path needs
    // no Close.
    if (avformat_open_input(&format_, file.c_str(), nullptr, nullptr) < 0) {
        error = "not a video file";
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        error = "no stream information";
        Close();
        return false;
    }
    const AVCodec *decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) {
        error = "no video stream";
        Close();
        return false;
    }
    AVStream *st = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0) {
        error = "the video codec does not open";
        Close();
        return false;
    }
    width_ = codec_->width;
    height_ = codec_->height;
    // The upper limit also bounds the pixel buffer: 8192 x 8192 x 4 is 256 MiB.
    if (width_ <= 0 || height_ <= 0 || width_ > 8192 || height_ > 8192) {
        error = "bad frame size";
        Close();
        return false;
    }
    timeBase_ = av_q2d(st->time_base);
    // The stream counts its duration in its own time base, the container in AV_TIME_BASE units:
    // 90000 ticks of 1/30000 s give 3 s.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        duration_ = double(st->duration) * timeBase_;
    else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
        duration_ = double(format_->duration) / AV_TIME_BASE;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    sws_ = sws_getContext(width_, height_, codec_->pix_fmt, width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                          nullptr, nullptr);
    if (!frame_ || !packet_ || !sws_) {
        error = "out of memory";
        Close();
        return false;
    }
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    file_ = file;
    // No frame is waiting yet, so the first DecodeUntil starts by reading one.
    nextPts_ = -1;
    ended_ = false;
    return true;
}

// Decodes the next frame into frame_; false at the end of the stream or on a damaged one.
bool VideoDecoder::ReadFrame() {
    // The codec is asked for a frame first and fed only when it reports EAGAIN, because one packet
    // may yield no frame or several.
    while (!ended_) {
        int r = avcodec_receive_frame(codec_, frame_);
        if (r == 0) {
            int64_t pts = frame_->best_effort_timestamp;
            // A tick count of 3003 in a 1/30000 time base becomes 0.1001 s. A frame without a
            // timestamp counts as time 0, so it is due at once.
            nextPts_ = pts == AV_NOPTS_VALUE ? 0 : double(pts) * timeBase_;
            return true;
        }
        // The end of the stream and a decoding error both land here; ended_ then stays set until
        // Rewind or Open.
        if (r != AVERROR(EAGAIN)) {
            ended_ = true;
            return false;
        }
        // The decoder wants input: feed it the next packet of our stream, or flush at the end.
        int read;
        while ((read = av_read_frame(format_, packet_)) >= 0 && packet_->stream_index != stream_)
            av_packet_unref(packet_);
        if (read < 0) {
            // A null packet starts draining: the codec hands out the frames it held back for
            // reordering and then reports the end, which sets ended_.
            avcodec_send_packet(codec_, nullptr);
        } else {
            avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
        }
    }
    return false;
}

// With frames at 0, 0.04, 0.08 and 0.12 s, a first call for 0.1 converts three of them, each over
// the last, and keeps 0.12 waiting. A call for 0.11 then changes nothing and returns false. Frames
// that are passed over must still be decoded, since later ones may build on them.
bool VideoDecoder::DecodeUntil(double seconds) {
    if (!IsOpen())
        return false;
    bool shown = false;
    while (true) {
        if (nextPts_ < 0 && !ReadFrame())
            break;
        if (nextPts_ > seconds)
            break;
        // Packed RGBA needs one plane; rows are width * 4 bytes without padding, which matches the
        // size given to pixels_ in Open.
        uint8_t *dst[4] = {pixels_.data(), nullptr, nullptr, nullptr};
        int stride[4] = {width_ * 4, 0, 0, 0};
        sws_scale(sws_, frame_->data, frame_->linesize, 0, height_, dst, stride);
        shown = true;
        nextPts_ = -1;
    }
    return shown;
}

void VideoDecoder::Rewind() {
    if (!IsOpen())
        return;
    av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    // The codec still holds reference frames from the old position and, once drained, takes no
    // more packets until it is flushed.
    avcodec_flush_buffers(codec_);
    nextPts_ = -1;
    ended_ = false;
}

} // namespace host

namespace host {

bool VideoDecoder::ReadAudioTrack(int rate, int channels, std::vector<int16_t> &samples, std::string &error) const {
    samples.clear();
    if (file_.empty() || rate <= 0 || channels <= 0) {
        error = "no clip";
        return false;
    }
    // A reader of its own, so the picture's read position is left alone.
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, file_.c_str(), nullptr, nullptr) < 0) {
        error = "not a video file";
        return false;
    }
    // The owners free their contexts on each return below, in reverse order of declaration:
    // converter, codec, then format.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext *)> formatOwner(
        format, [](AVFormatContext *f) { avformat_close_input(&f); });
    const AVCodec *decoder = nullptr;
    int stream = avformat_find_stream_info(format, nullptr) < 0
                     ? -1
                     : av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
        error = "no audio track";
        return false;
    }
    AVCodecContext *codec = avcodec_alloc_context3(decoder);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext *)> codecOwner(
        codec, [](AVCodecContext *c) { avcodec_free_context(&c); });
    if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(codec, decoder, nullptr) < 0) {
        error = "the audio codec does not open";
        return false;
    }
    // A track that doesn't state its channel count is treated as mono, since the converter needs a
    // layout to start from.
    if (codec->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&codec->ch_layout, 1);
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext *swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        error = "the audio track cannot be converted";
        return false;
    }
    std::unique_ptr<SwrContext, void (*)(SwrContext *)> swrOwner(swr, [](SwrContext *c) { swr_free(&c); });
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    auto convert = [&](const uint8_t **in, int inSamples) {
        // This is an upper bound that includes samples the converter has buffered. The vector
        // grows to it and is cut back to what was written: with 2 channels, room 1100 and 1024
        // converted, it grows by 2200 values and keeps 2048.
        int room = swr_get_out_samples(swr, inSamples);
        if (room <= 0)
            return;
        size_t at = samples.size();
        samples.resize(at + size_t(room) * size_t(channels));
        // Taken after the resize, which may have moved the storage.
        uint8_t *out = reinterpret_cast<uint8_t *>(samples.data() + at);
        int got = swr_convert(swr, &out, room, in, inSamples);
        samples.resize(at + size_t(std::max(got, 0)) * size_t(channels));
    };
    auto drain = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            convert(const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0)
            drain();
        av_packet_unref(packet);
    }
    // Flushing goes from front to back: the codec's delayed frames first, then the converter's
    // remainder.
    avcodec_send_packet(codec, nullptr);
    drain();
    convert(nullptr, 0); // what the converter still holds
    av_frame_free(&frame);
    av_packet_free(&packet);
    if (samples.empty()) {
        error = "the audio track is empty";
        return false;
    }
    return true;
}

} // namespace host
