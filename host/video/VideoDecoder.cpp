#include "host/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace host {

VideoDecoder::~VideoDecoder() {
    Close();
}

void VideoDecoder::Close() {
    if (sws_)
        sws_freeContext(sws_);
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
    if (width_ <= 0 || height_ <= 0 || width_ > 8192 || height_ > 8192) {
        error = "bad frame size";
        Close();
        return false;
    }
    timeBase_ = av_q2d(st->time_base);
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
    nextPts_ = -1;
    ended_ = false;
    return true;
}

// Decodes the next frame into frame_; false at the end of the stream or on a damaged one.
bool VideoDecoder::ReadFrame() {
    while (!ended_) {
        int r = avcodec_receive_frame(codec_, frame_);
        if (r == 0) {
            int64_t pts = frame_->best_effort_timestamp;
            nextPts_ = pts == AV_NOPTS_VALUE ? 0 : double(pts) * timeBase_;
            return true;
        }
        if (r != AVERROR(EAGAIN)) {
            ended_ = true;
            return false;
        }
        // The decoder wants input: feed it the next packet of our stream, or flush at the end.
        int read;
        while ((read = av_read_frame(format_, packet_)) >= 0 && packet_->stream_index != stream_)
            av_packet_unref(packet_);
        if (read < 0) {
            avcodec_send_packet(codec_, nullptr);
        } else {
            avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
        }
    }
    return false;
}

bool VideoDecoder::DecodeUntil(double seconds) {
    if (!IsOpen())
        return false;
    bool shown = false;
    while (true) {
        if (nextPts_ < 0 && !ReadFrame())
            break;
        if (nextPts_ > seconds)
            break;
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
    avcodec_flush_buffers(codec_);
    nextPts_ = -1;
    ended_ = false;
}

} // namespace host
