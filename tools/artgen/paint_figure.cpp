#include "paint_figure.h"

#include <algorithm>
#include <vector>

#include "hash.h"
#include "paint.h"

namespace artgen {

namespace {

const Rgba kSkin{0xE6, 0xBE, 0x96, 255};
const Rgba kMetal{0xC8, 0xC8, 0xD0, 255};
const Rgba kWood{0x8B, 0x5A, 0x2B, 255};
const Rgba kGold{0xD4, 0xAF, 0x37, 255};
// Undyed linen: a settler's bundle.
const Rgba kLinen{0xEC, 0xDC, 0xB4, 255};

// sin of 0, 5, ... 90 degrees, in 1/1024.
constexpr int kSin5[19] = {0, 89, 178, 265, 350, 433, 512, 587, 658, 724, 784, 839, 887, 928, 962, 989, 1008, 1020, 1024};

// sin and cos of an angle in degrees, rounded to 5 degrees, in 1/1024.
int sinDeg(int degrees) {
    int a = degrees % 360;
    if(a < 0) a += 360;
    a = (a + 2) / 5 * 5 % 360;
    if(a <= 90) return kSin5[a / 5];
    if(a <= 180) return kSin5[(180 - a) / 5];
    if(a <= 270) return -kSin5[(a - 180) / 5];
    return -kSin5[(360 - a) / 5];
}
int cosDeg(int degrees) { return sinDeg(degrees + 90); }

// Figure space: x right, y down, in pixels of the image, measured from the
// ground contact; everything drawn passes through pen(), which tilts the
// figure about the contact when it dies.
class Pen {
public:
    Pen(Canvas& c, Point origin, int tiltDegrees, int alpha) : mC(c), mO(origin), mSin(sinDeg(tiltDegrees)), mCos(cosDeg(tiltDegrees)), mAlpha(alpha) {}

    Point at(int x, int y) const {
        const int rx = (x * mCos - y * mSin) / 1024;
        const int ry = (x * mSin + y * mCos) / 1024;
        return {mO.x + rx, mO.y + ry};
    }
    Rgba faded(Rgba c) const { return {c.r, c.g, c.b, static_cast<uint8_t>(c.a * mAlpha / 255)}; }

    void polygon(const std::vector<Point>& local, Rgba fill, bool outline = true) {
        std::vector<Point> pts;
        pts.reserve(local.size());
        for(const Point& p : local) pts.push_back(at(p.x, p.y));
        mC.fillPolygon(pts, faded(fill));
        if(outline) {
            for(size_t i = 0; i < pts.size(); ++i) {
                const Point a = pts[i];
                const Point b = pts[(i + 1) % pts.size()];
                mC.line(a.x, a.y, b.x, b.y, faded(kInk));
            }
        }
    }
    // An ellipse as a polygon of sixteen corners, so that it tilts too.
    void ellipse(int cx, int cy, int rx, int ry, Rgba fill, bool outline = true) {
        rx = std::max(rx, 1);
        ry = std::max(ry, 1);
        std::vector<Point> pts;
        for(int k = 0; k < 16; ++k) {
            const int a = k * 45 / 2;
            pts.push_back({cx + rx * cosDeg(a) / 1024, cy + ry * sinDeg(a) / 1024});
        }
        polygon(pts, fill, outline);
    }
    void ring(int cx, int cy, int rx, int ry, Rgba colour) {
        const Point c = at(cx, cy);
        mC.outlineEllipse(c.x, c.y, std::max(rx, 1), std::max(ry, 1), faded(colour));
    }
    // A limb or shaft from a to b, `thick` pixels wide.
    void limb(Point a, Point b, int thick, Rgba fill) {
        if(thick <= 1) {
            const Point p = at(a.x, a.y);
            const Point q = at(b.x, b.y);
            mC.line(p.x, p.y, q.x, q.y, faded(fill));
            return;
        }
        const int dx = b.x - a.x;
        const int dy = b.y - a.y;
        const int len = std::max(1, std::abs(dx) + std::abs(dy));
        // a normal of about half the thickness
        const int nx = -dy * thick / (2 * len);
        const int ny = dx * thick / (2 * len);
        const int ox = nx == 0 && ny == 0 ? thick / 2 : 0;
        polygon({{a.x + nx + ox, a.y + ny}, {b.x + nx + ox, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, fill, false);
    }

private:
    Canvas& mC;
    Point mO;
    int mSin;
    int mCos;
    int mAlpha;
};

int clampAlpha(int a) { return std::clamp(a, 40, 255); }

// Progress of a frame through its block, 0 to 1024.
int progress(const FigurePose& pose) {
    return pose.frames <= 1 ? 1024 : std::clamp(pose.frame, 0, pose.frames - 1) * 1024 / (pose.frames - 1);
}

struct FigureFrame {
    int w = 0;
    int h = 0;
    int fh = 0; // figure height, ground to top
    int fw = 0; // figure width
    Point face; // facing in 1/1024
    bool dying = false;
};

void paintHumanoid(Pen& pen, const FigureLook& look, const FigurePose& pose, const FigureFrame& f) {
    const int fh = f.fh;
    const int fx = f.face.x;
    const int fy = f.face.y;
    const int side = fx >= 0 ? 1 : -1;
    const int thick = std::max(1, fh / 12);
    const int hipY = -fh * 45 / 100;
    const int shoulderY = -fh * 76 / 100;
    const int headR = std::max(1, fh / 10);
    // A god's halo floats over the head: room for it above.
    const int haloRy = std::max(1, headR / 3);
    const int headY = -fh + headR + std::max(1, fh / 40) + (look.family == "god" ? 2 * haloRy + 1 : 0);
    // Narrower seen from the side.
    const int tw = std::max(2, f.fw * (40 + 20 * (1024 - std::abs(fx)) / 1024) / 100);
    const int hs = std::max(1, tw / 4);

    const bool walking = pose.role == "walk" || pose.role == "run";
    const int stride = walking ? fh * (pose.role == "run" ? 22 : 14) / 100 : fh / 30;
    // Legs swing in four steps: together, left ahead, together, right ahead.
    const int phase = pose.frame % 4;
    const int swing = phase == 1 ? 1 : phase == 3 ? -1 : 0;

    // Hero's cape, behind the body.
    if(look.family == "hero") {
        const int back = -fx * tw / 2048;
        pen.polygon({{-tw / 2, shoulderY}, {tw / 2, shoulderY}, {tw * 7 / 10 + back, hipY + fh / 6}, {-tw * 7 / 10 + back, hipY + fh / 6}},
                    shade(look.accent, -25));
    }
    // A settler's bundle on the back, tied across the chest: behind the
    // body unless the figure walks away from the viewer, and above its
    // shoulders, so that it shows from every side.
    const int bundleX = -fx * tw * 3 / 4096;
    const int bundleY = shoulderY - fh / 40;
    const int bundleRx = std::max(2, tw * 5 / 10);
    const int bundleRy = std::max(2, fh * 15 / 100);
    const auto paintBundle = [&] {
        pen.ellipse(bundleX, bundleY, bundleRx, bundleRy, kLinen);
        pen.limb({bundleX - bundleRx / 2, bundleY - bundleRy / 3}, {bundleX + bundleRx / 2, bundleY - bundleRy / 3}, 1,
                 shade(kLinen, -45));
    };
    const bool bundleAhead = look.bundle && fy < 0;
    if(look.bundle && !bundleAhead) paintBundle();
    // Legs.
    const Rgba legs = shade(look.body, -45);
    for(const int s : {-1, 1}) {
        const int ahead = s * swing * stride;
        const Point foot{s * hs + ahead * fx / 1024, ahead * fy / 1024};
        pen.limb({s * hs, hipY}, foot, thick + 1, legs);
    }
    // Body.
    pen.polygon({{-tw / 2, shoulderY}, {tw / 2, shoulderY}, {tw * 4 / 10, hipY}, {-tw * 4 / 10, hipY}}, look.body);
    pen.polygon({{-tw * 4 / 10, hipY}, {tw * 4 / 10, hipY}, {tw / 2, hipY + fh / 10}, {-tw / 2, hipY + fh / 10}}, shade(look.body, -20));

    // Arms: the weapon arm ahead, the other by the side.
    const Point shoulderFront{side * tw / 2, shoulderY + thick};
    const Point shoulderBack{-side * tw / 2, shoulderY + thick};
    const int armLen = fh * 28 / 100;
    const bool acting = pose.role == "act" || pose.role == "appear" || pose.role == "disappear";
    Point hand;
    if(acting) {
        // Both arms raised.
        hand = {shoulderFront.x + side * armLen / 3, shoulderY - armLen * 2 / 3};
        pen.limb(shoulderBack, {shoulderBack.x - side * armLen / 3, shoulderY - armLen * 2 / 3}, thick, look.body);
    } else {
        const int armSwing = walking ? -swing * armLen / 3 : 0;
        pen.limb(shoulderBack, {shoulderBack.x + armSwing * fx / 1024, shoulderY + armLen}, thick, look.body);
        hand = {shoulderFront.x + armLen * fx / 2048, shoulderY + armLen * 6 / 10};
    }

    // Weapon: upright while walking, swung from above the head to ahead
    // while fighting, drawn while shooting.
    const bool armed = (look.family != "god" && !look.bundle) || pose.role == "fight";
    if(pose.role == "rangedFight") {
        hand = {shoulderFront.x + side * armLen * 7 / 10, shoulderY + armLen / 5};
        const int bow = std::max(2, fh / 5);
        pen.limb({hand.x, hand.y - bow}, {hand.x + side * bow / 3, hand.y}, thick, kWood);
        pen.limb({hand.x + side * bow / 3, hand.y}, {hand.x, hand.y + bow}, thick, kWood);
        // The shot leaves the hand as the block goes on.
        const int flown = progress(pose) * fh / 2048;
        pen.limb({hand.x - side * bow / 2 + side * flown, hand.y}, {hand.x + side * bow + side * flown, hand.y}, 1, kMetal);
    } else if(armed && !acting) {
        int angle = -80; // from screen-right, clockwise; -90 is up
        if(pose.role == "fight") angle = -110 + 130 * (pose.frame % 6) / 5;
        const int len = fh * 55 / 100;
        const int ax = side * cosDeg(angle) * len / 1024;
        const int ay = sinDeg(angle) * len / 1024;
        pen.limb({hand.x - ax / 4, hand.y - ay / 4}, {hand.x + ax, hand.y + ay}, std::max(1, thick - 1), kMetal);
    }
    pen.limb(shoulderFront, hand, thick, look.body);
    pen.ellipse(hand.x, hand.y, std::max(1, thick * 2 / 3), std::max(1, thick * 2 / 3), kSkin, false);
    if(bundleAhead) paintBundle();

    // Head with its nose toward the facing; seen from behind no nose.
    const int headX = fx * headR / 4096;
    if(look.family == "god") pen.ring(headX, headY - headR - haloRy + 1, headR * 13 / 10, haloRy, kGold);
    pen.ellipse(headX, headY, headR, headR, kSkin);
    if(fy >= 0 || std::abs(fx) > 512) {
        const int nx = headX + fx * headR / 1024;
        const int ny = headY + fy * headR / 1024;
        pen.ellipse(nx, ny, std::max(1, headR / 3), std::max(1, headR / 3), shade(kSkin, -30), false);
    }
    if(look.family == "soldier" || look.family == "hero") {
        // Helmet or band in the accent colour.
        pen.polygon({{headX - headR, headY - headR / 3}, {headX + headR, headY - headR / 3}, {headX + headR, headY - headR}, {headX - headR, headY - headR}},
                    look.accent, false);
    }
    if(look.family == "god" && acting) pen.ring(hand.x, hand.y, headR, headR, kGold);
}

void paintMonster(Pen& pen, const FigureLook& look, const FigurePose& pose, const FigureFrame& f) {
    const int fh = f.fh;
    const int fx = f.face.x;
    const int fy = f.face.y;
    const int side = fx >= 0 ? 1 : -1;
    const int thick = std::max(1, fh / 10);
    const int bodyY = -fh * 42 / 100;
    // Seen from the side the body is long, from ahead or behind short.
    const int brx = std::max(2, f.fw * (28 + 16 * std::abs(fx) / 1024) / 100);
    const int bry = std::max(2, fh * 22 / 100);
    const bool wings = (look.seed & 1u) != 0;
    const bool tail = (look.seed & 2u) != 0;
    const int heads = 1 + static_cast<int>((look.seed >> 2) % 3);
    const bool tentacles = (look.seed & 32u) != 0;
    const int phase = pose.frame % 4;
    const bool walking = pose.role == "walk";
    const int stride = walking ? (phase == 1 ? 1 : phase == 3 ? -1 : 0) * fh / 8 : 0;

    if(tail) {
        const int wag = (phase - 1) * fh / 20;
        pen.limb({-side * brx * 8 / 10, bodyY}, {-side * (brx + fh / 4), bodyY - fh / 6 + wag}, thick, shade(look.body, -30));
    }
    if(wings) {
        const int flap = (pose.frame % 3) * fh / 10;
        const Rgba wing = shade(look.accent, 10);
        pen.polygon({{-brx / 2, bodyY - bry / 2}, {-brx - fh / 6, bodyY - bry - fh / 4 + flap}, {0, bodyY - bry}}, wing);
        pen.polygon({{brx / 2, bodyY - bry / 2}, {brx + fh / 6, bodyY - bry - fh / 4 + flap}, {0, bodyY - bry}}, wing);
    }
    // Four legs, or tentacles.
    const Rgba legs = shade(look.body, -40);
    for(int i = 0; i < 4; ++i) {
        const int lx = (i - 1) * brx * 2 / 3 - brx / 3;
        const int s = i % 2 == 0 ? 1 : -1;
        if(tentacles) {
            const int wave = ((pose.frame + i) % 4 - 1) * fh / 16;
            pen.limb({lx, bodyY + bry / 2}, {lx + wave, 0}, thick, legs);
        } else {
            const int ahead = s * stride;
            pen.limb({lx, bodyY + bry / 2}, {lx + ahead * fx / 1024, ahead * fy / 1024}, thick, legs);
        }
    }
    pen.ellipse(0, bodyY, brx, bry, look.body);
    pen.ellipse(0, bodyY - bry / 3, brx * 2 / 3, bry / 2, shade(look.body, 15), false);
    // Heads toward the facing, on necks; fighting lunges them forward.
    const int lunge = pose.role == "fight" || pose.role == "rangedFight" ? (pose.frame % 3) * fh / 20 : 0;
    const int headR = std::max(1, fh * 13 / 100);
    for(int k = 0; k < heads; ++k) {
        const int spread = (k - (heads - 1) / 2) * headR * 2;
        const int hx = (brx * 7 / 10 + lunge) * fx / 1024 + spread * (1024 - std::abs(fx)) / 1024;
        const int hy = bodyY - bry - headR / 2 + (brx / 2) * fy / 1024 + std::abs(spread) / 4 * (fx == 0 ? 1 : 0);
        pen.limb({fx * brx / 2048, bodyY - bry / 2}, {hx, hy}, thick, look.body);
        pen.ellipse(hx, hy, headR, headR * 8 / 10, look.body);
        if(fy >= 0 || std::abs(fx) > 512) {
            pen.ellipse(hx + fx * headR / 1600, hy + fy * headR / 1024 - headR / 4, std::max(1, headR / 4), std::max(1, headR / 4), kGold, false);
        }
        if(pose.role == "rangedFight") {
            // The missile leaves the mouth.
            const int d = progress(pose) * fh / 1536;
            pen.ellipse(hx + fx * (headR + d) / 1024, hy + fy * (headR + d) / 1024, std::max(1, headR / 2), std::max(1, headR / 2), kMagenta, false);
        }
    }
}

} // namespace

FigurePose poseOf(const Block& block, int blockRow) {
    FigurePose pose;
    pose.role = block.role;
    const int n = block.rows();
    if(block.kind == BlockKind::dir8 || block.kind == BlockKind::flat8) {
        pose.frame = blockRow / 8;
        pose.frames = std::max(1, n / 8);
        pose.direction = blockRow % 8;
    } else {
        pose.frame = blockRow;
        pose.frames = n;
    }
    return pose;
}

FigurePose poseOf(const Sheet& sheet, int row) {
    int start = 0;
    for(const Block& b : sheet.blocks) {
        if(row < start + b.rows()) return poseOf(b, row - start);
        start += b.rows();
    }
    return {};
}

FigureLook lookOf(const Sheet& sheet, Rgba body) {
    FigureLook look;
    look.family = sheet.family;
    look.body = body;
    look.seed = Fnv1a().add(sheet.name).value;
    look.bundle = sheet.colour == "settler";
    // An accent of the sheet's own: the body's colour turned by a hue step.
    const int turn = static_cast<int>(look.seed % 3);
    look.accent = turn == 0 ? Rgba{body.g, body.b, body.r, 255} : turn == 1 ? Rgba{body.b, body.r, body.g, 255} : shade(body, -35);
    return look;
}

void paintFigure(Canvas& c, const FigureLook& look, const FigurePose& pose, Point contact) {
    const int w = c.width();
    const int h = c.height();
    if(w < 1 || h < 1) return;
    if(pose.direction >= 4 && pose.direction <= 6) {
        // The stored direction 6 - d, flipped: the mirror the game draws.
        FigurePose source = pose;
        source.direction = 6 - pose.direction;
        Image flat(w, h);
        Canvas fc(flat);
        paintFigure(fc, look, source, {w - contact.x, contact.y});
        for(int y = 0; y < h; ++y) {
            for(int x = 0; x < w; ++x) c.plot(x, y, flat.get(w - 1 - x, y));
        }
        return;
    }
    const Point at{std::clamp(contact.x, 0, w - 1), std::clamp(contact.y, 0, h - 1)};
    FigureFrame f;
    f.w = w;
    f.h = h;
    f.fh = std::max(4, at.y - 1);
    // Animals take the monsters' body on four legs.
    const bool monster = look.family == "monster" || look.family == "animal";
    f.fw = std::max(3, std::min(w - 2, f.fh * (monster ? 130 : 60) / 100));
    // Strip images face the viewer.
    f.face = pose.direction < 0 ? Point{0, 512} : directionPoint(pose.direction, 8, 1024);

    int tilt = 0;
    int alpha = 255;
    Point origin = at;
    if(pose.role == "die") {
        // Falls toward the side with more room, fading; lying, it rests on
        // its side above the contact.
        const int p = progress(pose);
        const bool right = at.x < w / 2;
        const int room = right ? w - at.x : at.x;
        f.fh = std::max(4, std::min(f.fh, room - 2 + (f.fh - room + 2) * (1024 - p) / 1024));
        f.fw = std::max(3, std::min(f.fw, f.fh * (monster ? 130 : 60) / 100));
        tilt = (right ? 90 : -90) * p / 1024;
        origin.y -= f.fw * 3 / 10 * p / 1024;
        alpha = clampAlpha(255 - 150 * p / 1024);
    } else if(pose.role == "appear" || pose.role == "disappear") {
        const int p = progress(pose);
        alpha = clampAlpha(pose.role == "appear" ? 70 + 185 * p / 1024 : 255 - 185 * p / 1024);
    }

    // Shadow on the ground contact, never tilted.
    {
        Pen shadow(c, at, 0, 255);
        shadow.ellipse(0, 0, std::max(1, f.fw / 2), std::max(1, f.fh / 14), Rgba{0, 0, 0, 90}, false);
    }
    Pen pen(c, origin, tilt, alpha);
    if(monster) {
        paintMonster(pen, look, pose, f);
    } else {
        paintHumanoid(pen, look, pose, f);
    }
    if(pose.role == "appear" || pose.role == "disappear") {
        // Sparkles around the figure.
        const int r = std::max(1, f.fh / 3);
        for(int k = 0; k < 6; ++k) {
            const int a = k * 60 + pose.frame * 15;
            pen.ellipse(cosDeg(a) * r / 1024, -f.fh / 2 + sinDeg(a) * r / 1024, std::max(1, f.fh / 30), std::max(1, f.fh / 30), kGold, false);
        }
    }
    if(at.x != contact.x || at.y != contact.y) c.fillRect(at.x - 1, at.y - 1, 3, 3, kMagenta);
}

bool paintFigureImage(Canvas& c, const ImageContext& image) {
    // Without an offset table the figure stands in the middle of its lower
    // edge.
    const Point at30 = image.offset ? *image.offset : Point{image.w * 30 / image.tileHeight / 2, image.h * 30 / image.tileHeight};
    paintFigure(c, lookOf(image.sheet, image.colour), poseOf(image.block, image.blockRow), {image.scaled(at30.x), image.scaled(at30.y)});
    return true;
}

} // namespace artgen
