// The QR code through libqrencode.
#include "web/qr.h"

#include <qrencode.h>

#include <memory>

namespace tlh {

namespace {

constexpr int kQuietZone = 2;

}  // namespace

std::string QrCodeText(std::string_view text) {
    const std::string zeroEnded(text);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(zeroEnded.c_str(), 0, QR_ECLEVEL_L), &QRcode_free);
    if (code == nullptr) {
        return {};
    }
    const int width = code->width;
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < width &&
               (code->data[static_cast<size_t>(y) * static_cast<size_t>(width) +
                           static_cast<size_t>(x)] &
                1) != 0;
    };
    std::string out;
    for (int y = -kQuietZone; y < width + kQuietZone; y += 2) {
        for (int x = -kQuietZone; x < width + kQuietZone; ++x) {
            const bool top = !dark(x, y);
            const bool bottom = y + 1 < width + kQuietZone && !dark(x, y + 1);
            out += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
        }
        out += '\n';
    }
    return out;
}

}  // namespace tlh
