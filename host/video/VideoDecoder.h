#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace host {

// Reads the first video stream of a clip file with libavformat/libavcodec and hands out RGBA frames by time.
class VideoDecoder {
public:
    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    // False (with the reason) when the file holds no playable video stream.
    bool Open(const std::string &file, std::string &error);
    void Close();
    bool IsOpen() const { return codec_ != nullptr; }
    double Duration() const { return duration_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes up to the frame shown at `seconds`; true when a new frame landed in Pixels().
    bool DecodeUntil(double seconds);
    // Back to the first frame.
    void Rewind();
    const std::vector<uint8_t> &Pixels() const { return pixels_; } // RGBA, Width() * Height() * 4

    // The clip's first audio track, decoded whole into interleaved 16-bit samples at the given rate and
    // channel count; false (with the reason) when it has none or it cannot be read.
    bool ReadAudioTrack(int rate, int channels, std::vector<int16_t> &samples, std::string &error) const;

private:
    bool ReadFrame();
    AVFormatContext *format_ = nullptr;
    AVCodecContext *codec_ = nullptr;
    AVFrame *frame_ = nullptr;
    AVPacket *packet_ = nullptr;
    SwsContext *sws_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    double duration_ = 0;
    double nextPts_ = -1; // time of the frame decoded ahead and not shown yet; -1 none
    bool ended_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string file_;
};

} // namespace host
