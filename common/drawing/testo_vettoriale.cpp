#include "common/drawing/testo_vettoriale.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/percorsi_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/math.h"
#include "runtime/records.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kPuntiGlifo = 20;
constexpr float kPennaSu = -1;
constexpr float kFineGlifo = 999;
constexpr double kSpazio = 3.3;  // font units: width of an empty glyph and gap after each glyph

void tratto(double xp, double yp, double xq, double yq, int colore) {
    auto& d = Disegno;
    const platform::Color c = platform::qb_color(colore);
    if (d.PicDisegno == nullptr) rt::raise(rt::kInvalidCall, "PicDisegno is not set: no picture to draw on");
    d.PicDisegno->line(xp, -yp, xq, -yq, c);
    if (d.StampaInCorso) {
        if (d.Stampante == nullptr) rt::raise(rt::kInvalidCall, "StampaInCorso is set but there is no printer");
        // As heavy as on the view, as the sheet's lines print.
        if (d.PicDisegno != d.Stampante) d.Stampante->set_draw_width(d.PicDisegno->draw_width());
        d.Stampante->line(xp, -yp, xq, -yq, c);
    }
    if (!d.NoRegDis) {
        auto& r = d.BufferDis;
        r.TipoEntita = "LineaT";
        r.SerieCoord = 0;
        r.XInizio = xp;
        r.YInizio = yp;
        r.XFine = xq;
        r.YFine = yq;
        r.Colore = static_cast<std::int16_t>(colore);  // 0..15: qb_color accepted it
        if (d.DisegnoSuSchermo) ScriviRecordDis();
    }
}

// The glyphs of a font file as its records hold them: the X and Y of the 20 points.
struct Glifo {
    std::array<float, kPuntiGlifo> xs{}, ys{};
};

// The font file of the program folder, read once and kept while the file stays the same one
// (the same inode, size, time and mode): a sheet writes thousands of texts, and reading each
// glyph from the disk was most of its drawing. A file replaced or gone is read again, so a
// missing one still raises its error at the next text.
class FontInMemoria {
public:
    const std::vector<Glifo>& glifi() {
        const std::filesystem::path file = file_in(percorso_programma(), "Font.VET");
        struct stat st {};
        const bool visto = ::stat(file.c_str(), &st) == 0;
        if (visto && file.native() == percorso_ && st.st_ino == st_.st_ino && st.st_dev == st_.st_dev &&
            st.st_size == st_.st_size && st.st_mode == st_.st_mode && st.st_mtim.tv_sec == st_.st_mtim.tv_sec &&
            st.st_mtim.tv_nsec == st_.st_mtim.tv_nsec && st.st_ctim.tv_sec == st_.st_ctim.tv_sec &&
            st.st_ctim.tv_nsec == st_.st_ctim.tv_nsec)
            return glifi_;
        percorso_.clear();
        glifi_.clear();
        rt::RandomFile font(file, kLunghezzaRecordFont, rt::RandomFile::Mode::read);
        const std::size_t n = font.records();
        std::vector<Glifo> g(n);
        for (std::size_t codice = 1; codice <= n; ++codice) {
            const std::string record = font.get(codice);  // the reader only views its bytes
            rt::RecordReader in(record);
            in.text(16);
            in.i16();
            for (float& v : g[codice - 1].xs) v = in.f32();
            for (float& v : g[codice - 1].ys) v = in.f32();
        }
        font.close();
        glifi_ = std::move(g);
        if (visto) {
            st_ = st;
            percorso_ = file.native();
        }
        return glifi_;
    }

private:
    std::string percorso_;
    struct stat st_ {};
    std::vector<Glifo> glifi_;
};

const std::vector<Glifo>& glifi_font() {
    static FontInMemoria font;
    return font.glifi();
}

}  // namespace

MisuraTesto MisuraTestoVettoriale(std::string_view testo_in, double altezza) {
    const std::string testo = rt::ltrim(std::string(testo_in));
    const double s = altezza / 10;
    MisuraTesto m;
    m.alto = altezza;
    const std::vector<Glifo>& font = glifi_font();
    const std::size_t glifi = font.size();
    double gap = 0;
    for (const unsigned char codice : rt::utf8_to_cp1252(testo)) {
        double largo = 0;
        if (codice != 0 && codice <= glifi) {
            const auto& xs = font[codice - 1u].xs;
            const auto& ys = font[codice - 1u].ys;
            for (int j = 0; j < kPuntiGlifo; ++j) {
                if (xs[j] == kFineGlifo) break;
                if (xs[j] == kPennaSu) continue;
                largo = std::max(largo, s * xs[j]);
                m.basso = std::min(m.basso, s * ys[j]);
                m.alto = std::max(m.alto, s * ys[j]);
            }
        }
        if (largo == 0) largo = kSpazio * s;
        gap = kSpazio * s;
        m.avanzamento += largo + gap;
    }
    m.lunghezza = m.avanzamento - gap;
    return m;
}

void TestoVettoriale(double x, double y, std::string& testo, double altezza, int colore, double angolo) {
    testo = rt::ltrim(testo);
    const double s = altezza / 10;
    const double theta = angolo * rt::kPi / 180;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);

    const std::vector<Glifo>& font = glifi_font();
    const std::size_t glifi = font.size();

    double px = x, py = y;
    for (const unsigned char codice : rt::utf8_to_cp1252(testo)) {
        double largo = 0;
        if (codice != 0 && codice <= glifi) {
            const auto& xs = font[codice - 1u].xs;
            const auto& ys = font[codice - 1u].ys;

            bool penna_giu = false;
            double xp = 0, yp = 0;
            for (int j = 0; j < kPuntiGlifo; ++j) {
                if (xs[j] == kFineGlifo) break;
                if (xs[j] == kPennaSu) {
                    penna_giu = false;
                    continue;
                }
                const double u = s * xs[j];
                const double v = s * ys[j];
                largo = std::max(largo, u);
                const double xq = px + u * cs - v * sn;
                const double yq = py + u * sn + v * cs;
                if (penna_giu) tratto(xp, yp, xq, yq, colore);
                penna_giu = true;
                xp = xq;
                yp = yq;
            }
        }
        if (largo == 0) largo = kSpazio * s;
        px += (largo + kSpazio * s) * cs;
        py += (largo + kSpazio * s) * sn;
    }
    Disegno.LunghezzaTesto = std::hypot(px - x, py - y);
}

}  // namespace dunor
