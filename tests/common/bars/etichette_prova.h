#pragma once
// The bar labels of a drawing read back as a person reads them, for the tests of the modules'
// worked examples: every text with the box it covers (a picture's texts measured in their own
// fonts, a display list's in the stroke font), the support lines, and the faults: a bar label
// ("Pos.3", "2ø12   L=477") sharing area with another text, or crossed by a support line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/bars/posa_etichette.h"
#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/drawing/testo_vettoriale.h"
#include "platform/draw/surface.h"
#include "runtime/math.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor::etichette_test {

struct Scritta {
    std::string testo;
    double x = 0, y = 0;  // where it was written (a picture's top left corner, a sheet's insertion point)
    Riquadro r;           // Y upwards
};

// A bar's position or its count-and-length label.
inline bool EtichettaFerro(std::string_view t) {
    return t.starts_with("Pos.") || (t.find("ø") != std::string_view::npos && t.find("L=") != std::string_view::npos);
}

// The texts of a picture, each measured in the font it was printed with, as far as it shows (the
// bar table pads its labels with blanks).
inline std::vector<Scritta> TestiVista(platform::Surface& pic) {
    const platform::Font prima = pic.font();
    std::vector<Scritta> v;
    for (const platform::DrawOp& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            pic.set_font(t->state.font);
            const std::string mostrato = rt::rtrim(t->text);
            const double w = pic.text_width(mostrato), h = pic.text_height(mostrato);
            const double ya = -t->y, yb = -(t->y + h);
            v.push_back({t->text, t->x, t->y, {t->x, std::min(ya, yb), t->x + w, std::max(ya, yb)}});
        }
    pic.set_font(prima);
    return v;
}

// A vertical support line at x from y1 to y2 (Y upwards).
struct Appoggio {
    double x = 0, y1 = 0, y2 = 0;
};
// True when the line passes through the inside of the box.
inline bool Taglia(const Appoggio& a, const Riquadro& r) {
    return r.x1 < a.x && a.x < r.x2 && std::min(a.y1, a.y2) < r.y2 && r.y1 < std::max(a.y1, a.y2);
}
inline bool Coprono(const Riquadro& a, const Riquadro& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The support lines of a reinforcement editor: its vertical lines in palette colour 7 (the faces
// and the axes of the supports, down the picture).
inline std::vector<Appoggio> AppoggiVista(const platform::Surface& pic) {
    std::vector<Appoggio> v;
    for (const platform::DrawOp& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->x1 == l->x2 && l->color == platform::qb_color(7))
            v.push_back({l->x1, -l->y1, -l->y2});
    return v;
}

// The texts of a display list, boxed in the stroke font.
inline std::vector<Scritta> TestiLista(const std::vector<RecordDis>& lista) {
    std::vector<Scritta> v;
    for (const RecordDis& x : lista)
        if (tipo_record(x) == "Testo") {
            const std::string s = rt::trim(x.Stringa);
            v.push_back({s, x.XInizio, x.YInizio,
                         RiquadroTesto(x.XInizio, x.YInizio, MisuraTestoVettoriale(s, x.Parametro1), x.Parametro2)});
        }
    return v;
}

// The support lines of a sheet: its vertical dashes in palette colour 8.
inline std::vector<Appoggio> AppoggiLista(const std::vector<RecordDis>& lista) {
    std::vector<Appoggio> v;
    for (const RecordDis& x : lista)
        if (tipo_record(x) == "Linea" && x.Colore == 8 && x.XInizio == x.XFine && x.YInizio != x.YFine)
            v.push_back({x.XInizio, x.YInizio, x.YFine});
    return v;
}

// Every bar label sharing area with another text, and every one a support line crosses.
inline std::vector<std::string> Difetti(const std::vector<Scritta>& testi, const std::vector<Appoggio>& appoggi) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        if (!EtichettaFerro(testi[i].testo)) continue;
        for (std::size_t j = 0; j < testi.size(); ++j)
            if (j != i && (j > i || !EtichettaFerro(testi[j].testo)) && Coprono(testi[i].r, testi[j].r))
                v.push_back("\"" + testi[i].testo + "\" over \"" + testi[j].testo + "\"");
        for (const Appoggio& s : appoggi)
            if (Taglia(s, testi[i].r)) {
                std::ostringstream o;
                o << "\"" << testi[i].testo << "\" across the support line x = " << s.x;
                v.push_back(o.str());
                break;
            }
    }
    return v;
}

// The title bands of a view: its filled boxes no taller than 24 pixels (the bands are 18 or 19),
// Y upwards.
inline std::vector<Riquadro> BandeVista(const platform::Surface& pic) {
    std::vector<Riquadro> v;
    const double k = std::fabs(pic.scale_height()) / std::max(1, pic.height_pixels());
    for (const platform::DrawOp& op : pic.ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op); b && b->filled && std::fabs(b->y2 - b->y1) <= 24 * k)
            v.push_back({std::min(b->x1, b->x2), -std::max(b->y1, b->y2), std::max(b->x1, b->x2), -std::min(b->y1, b->y2)});
    return v;
}

// The faults of a view's bar labels as its recorded operations show them: a label sharing area
// with another text or written against it along its baseline (less than half a height apart:
// "Pos.3Pos.4" reads as one), a label on a title band, a label crossed by a line of `barre` (Y
// upwards, through the letters themselves), and a label printed twice at one place (it reads
// bold). `testi` as TestiVista or
// TestiLista read them, `bande` as BandeVista (none on a sheet).
inline std::vector<std::string> DifettiScritte(const std::vector<Scritta>& testi, const std::vector<Riquadro>& bande,
                                               const std::vector<SegmentoFoglio>& barre) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const Scritta& a = testi[i];
        if (!EtichettaFerro(rt::trim(a.testo))) continue;
        const std::string nome = "\"" + rt::trim(a.testo) + "\"";
        // Widened along its baseline, the box's longer side (a sheet writes some labels upright).
        const double w = a.r.x2 - a.r.x1, h = a.r.y2 - a.r.y1;
        const Riquadro largo = w >= h ? Riquadro{a.r.x1 - h / 2, a.r.y1, a.r.x2 + h / 2, a.r.y2}
                                      : Riquadro{a.r.x1, a.r.y1 - w / 2, a.r.x2, a.r.y2 + w / 2};
        for (std::size_t j = 0; j < testi.size(); ++j) {
            if (j == i || rt::trim(testi[j].testo).empty()) continue;
            if (testi[j].testo == a.testo && testi[j].x == a.x && testi[j].y == a.y) {
                if (j > i) v.push_back(nome + " printed twice");
                continue;
            }
            if ((j > i || !EtichettaFerro(rt::trim(testi[j].testo))) && Coprono(largo, testi[j].r))
                v.push_back(nome + " against \"" + rt::trim(testi[j].testo) + "\"");
        }
        for (const Riquadro& b : bande)
            if (Coprono(a.r, b)) {
                v.push_back(nome + " on a title band");
                break;
            }
        // A line through the ink, not through the leading above the letters or the room below
        // the baseline: a label written just over its bar touches the bar there.
        const double inchiostro = 0.2 * std::min(w, h);
        const Riquadro segno = w >= h ? Riquadro{a.r.x1, a.r.y1 + inchiostro, a.r.x2, a.r.y2 - inchiostro}
                                      : Riquadro{a.r.x1 + inchiostro, a.r.y1, a.r.x2 - inchiostro, a.r.y2};
        for (const SegmentoFoglio& s : barre)
            if (Attraversa(s, segno)) {
                v.push_back(nome + " on a bar line");
                break;
            }
    }
    return v;
}
inline std::vector<std::string> DifettiVista(platform::Surface& pic, const std::vector<SegmentoFoglio>& barre) {
    return DifettiScritte(TestiVista(pic), BandeVista(pic), barre);
}

inline int NumeroEtichette(const std::vector<Scritta>& testi) {
    int n = 0;
    for (const Scritta& s : testi) n += EtichettaFerro(s.testo);
    return n;
}

inline std::string Elenco(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (const auto& s : v) o << "\n  " << s;
    return o.str();
}

// The DXF read back by ezdxf: its texts in order, each at the place the display list gives
// (any record of a text with its `testo`, `x` and `y`).
template <class Testo = Scritta>
void TestiDxfComeLista(const std::filesystem::path& dxf, const std::vector<Testo>& lista) {
    const auto lettura = drawing_test::leggi_dxf(dxf);
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    std::vector<std::pair<double, double>> letti;
    for (const auto& e : lettura.entities)
        if (e.starts_with("TEXT ")) {
            std::istringstream in(e.substr(5));
            int colore = 0;
            double x = 0, y = 0;
            in >> colore >> x >> y;
            letti.emplace_back(x, y);
        }
    ASSERT_EQ(letti.size(), lista.size());
    for (std::size_t i = 0; i < letti.size(); ++i) {
        EXPECT_NEAR(letti[i].first, lista[i].x, 1e-6) << lista[i].testo;
        EXPECT_NEAR(letti[i].second, lista[i].y, 1e-6) << lista[i].testo;
    }
}

// Where pictures for a person to look at go: $DUNOR_SCREENSHOTS_DIR, or nowhere.
inline const char* CartellaFoto() { return std::getenv("DUNOR_SCREENSHOTS_DIR"); }

// The sheet replayed from its display list around its bar labels, saved as `nome` in the
// pictures' folder (when there is one).
inline void FotoFoglio(const std::vector<Scritta>& testi, const std::string& nome) {
    const char* dir = CartellaFoto();
    if (dir == nullptr) return;
    bool primo = true;
    Riquadro b;
    for (const Scritta& s : testi) {
        if (!EtichettaFerro(s.testo)) continue;
        if (primo) b = s.r, primo = false;
        b = {std::min(b.x1, s.r.x1), std::min(b.y1, s.r.y1), std::max(b.x2, s.r.x2), std::max(b.y2, s.r.y2)};
    }
    if (primo) return;
    const double m = 0.05 * (b.x2 - b.x1) + 20;
    const double w = b.x2 - b.x1 + 2 * m, h = std::max(b.y2 - b.y1 + 2 * m, w * 0.5);
    const double cy = (b.y1 + b.y2) / 2;
    platform::Surface vista(1800, static_cast<int>(1800 * h / w));
    platform::Surface* prima = Disegno.PicDisegno;
    Disegno.PicDisegno = &vista;
    vista.scale(b.x1 - m, -(cy + h / 2), b.x2 + m, -(cy - h / 2));
    RidisegnaDaFile();
    Disegno.PicDisegno = prima;
    vista.save_png((std::filesystem::path(dir) / nome).string());
}

// The bars of a sheet's schedule, each one connected run of palette-12 lines (its body and
// hooks), and for each text of TestiLista the bar it was drawn with (-1 for a text of no bar).
struct BarreFoglio {
    std::vector<std::vector<SegmentoFoglio>> barre;
    std::vector<int> di_testo;
};
inline BarreFoglio BarreLista(const std::vector<RecordDis>& lista) {
    BarreFoglio b;
    int ultima = -1;
    const auto uguali = [](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2) < 1e-6; };
    for (const RecordDis& r : lista) {
        if (tipo_record(r) == "Testo") {
            b.di_testo.push_back(etichette_test::EtichettaFerro(rt::trim(r.Stringa)) ? ultima : -1);
            continue;
        }
        if (tipo_record(r) != "Linea" || r.Colore != 12) continue;
        const SegmentoFoglio s{r.XInizio, r.YInizio, r.XFine, r.YFine, false};
        const bool attaccata = ultima >= 0 && std::any_of(b.barre[ultima].begin(), b.barre[ultima].end(), [&](const SegmentoFoglio& q) {
            return uguali(q.x1, q.y1, s.x1, s.y1) || uguali(q.x1, q.y1, s.x2, s.y2) || uguali(q.x2, q.y2, s.x1, s.y1) ||
                   uguali(q.x2, q.y2, s.x2, s.y2);
        });
        if (!attaccata) {
            b.barre.emplace_back();
            ultima = static_cast<int>(b.barre.size()) - 1;
        }
        b.barre[ultima].push_back(s);
    }
    return b;
}

// Every bar label that another bar of `b` passes through.
inline std::vector<std::string> DifettiBarre(const std::vector<Scritta>& testi, const BarreFoglio& b) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < testi.size() && i < b.di_testo.size(); ++i) {
        if (b.di_testo[i] < 0) continue;
        for (std::size_t k = 0; k < b.barre.size(); ++k)
            if (static_cast<int>(k) != b.di_testo[i] &&
                std::any_of(b.barre[k].begin(), b.barre[k].end(), [&](const SegmentoFoglio& s) { return Attraversa(s, testi[i].r); })) {
                v.push_back("\"" + testi[i].testo + "\" across bar " + std::to_string(k + 1));
                break;
            }
    }
    return v;
}


// A line of a DXF file that passes through a text of the file: the text, where it stands and the
// line, in the file's own units.
struct TestoSuLinea {
    std::string testo;
    double x = 0, y = 0;
    SegmentoFoglio linea;
};
inline std::ostream& operator<<(std::ostream& o, const TestoSuLinea& t) {
    return o << "\"" << t.testo << "\" at (" << t.x << ", " << t.y << ") crossed by (" << t.linea.x1 << ", " << t.linea.y1
             << ")-(" << t.linea.x2 << ", " << t.linea.y2 << ")";
}

// A text of a DXF file as ezdxf reads it: its characters ("%%c" read as the diameter sign), its
// insertion point, height and the angle of its baseline [degrees].
struct TestoDxf {
    std::string testo;
    double x = 0, y = 0, h = 0, angolo = 0;
};
inline std::vector<TestoDxf> TestiDxf(const drawing_test::LetturaDxf& lettura) {
    std::vector<TestoDxf> v;
    for (const std::string& e : lettura.entities) {
        if (!e.starts_with("TEXT ")) continue;
        std::istringstream in(e.substr(5));
        int colore = 0;
        TestoDxf t;
        in >> colore >> t.x >> t.y >> t.h >> t.angolo;
        std::getline(in, t.testo);
        t.testo = rt::trim(t.testo);
        for (std::size_t p; (p = t.testo.find("%%c")) != std::string::npos;) t.testo.replace(p, 3, rt::kDiameterSign);
        if (!t.testo.empty() && t.h > 0) v.push_back(std::move(t));
    }
    return v;
}

// The texts of a DXF file, as ezdxf reads it, that one of its lines (a LINE or a straight piece
// of a POLYLINE) crosses: each text's box from its height and its characters in the stroke font,
// along its own rotated baseline, less a fifth of its height on every side (the room above the
// letters and below the baseline: a label written just over its bar touches the bar there), and
// the lines through that inner part. One entry for each text and line.
inline std::vector<TestoSuLinea> TestiSuLinee(const std::filesystem::path& dxf, std::string* errore = nullptr) {
    std::vector<TestoSuLinea> v;
    const auto lettura = drawing_test::leggi_dxf(dxf);
    if (!lettura.ok) {
        if (errore) *errore = lettura.errors;
        return v;
    }
    const std::vector<TestoDxf> testi = TestiDxf(lettura);
    std::vector<SegmentoFoglio> linee;
    std::vector<std::pair<double, double>> vertici;
    bool chiusa = false;
    int attesi = 0;
    const auto fine_polilinea = [&] {
        for (std::size_t k = 1; k < vertici.size(); ++k)
            linee.push_back({vertici[k - 1].first, vertici[k - 1].second, vertici[k].first, vertici[k].second, false});
        if (chiusa && vertici.size() > 2)
            linee.push_back({vertici.back().first, vertici.back().second, vertici[0].first, vertici[0].second, false});
        vertici.clear();
    };
    bool curva = false;
    for (const std::string& e : lettura.entities) {
        std::istringstream in(e);
        std::string tipo;
        in >> tipo;
        if (tipo == "VERTEX") {
            double x = 0, y = 0, bulge = 0;
            in >> x >> y >> bulge;
            curva = curva || bulge != 0;
            vertici.emplace_back(x, y);
            if (--attesi == 0) {
                if (curva) vertici.clear();  // a filled dot, not a line
                fine_polilinea();
            }
            continue;
        }
        if (tipo == "LINE") {
            int colore = 0;
            std::string tipo_linea;
            SegmentoFoglio s;
            in >> colore >> tipo_linea >> s.x1 >> s.y1 >> s.x2 >> s.y2;
            linee.push_back(s);
        } else if (tipo == "POLYLINE") {
            int colore = 0, c = 0;
            double w1 = 0, w2 = 0;
            in >> colore >> c >> w1 >> w2 >> attesi;
            chiusa = c != 0, curva = false;
            vertici.clear();
        }
    }
    for (const TestoDxf& t : testi) {
        const MisuraTesto m = MisuraTestoVettoriale(t.testo, t.h);
        const double a = 0.2 * t.h;
        const Riquadro dentro{a, m.basso + a, m.lunghezza - a, m.alto - a};
        if (dentro.x2 <= dentro.x1) continue;
        // The line in the text's own frame: along its baseline from its insertion point.
        const double th = t.angolo * rt::kPi / 180, c = std::cos(th), s = std::sin(th);
        const auto locale = [&](double x, double y) {
            return std::pair{(x - t.x) * c + (y - t.y) * s, -(x - t.x) * s + (y - t.y) * c};
        };
        for (const SegmentoFoglio& l : linee) {
            const auto [u1, v1] = locale(l.x1, l.y1);
            const auto [u2, v2] = locale(l.x2, l.y2);
            if (Attraversa({u1, v1, u2, v2, false}, dentro)) v.push_back({t.testo, t.x, t.y, l});
        }
    }
    return v;
}
inline std::string Elenco(const std::vector<TestoSuLinea>& v) {
    std::ostringstream o;
    for (const auto& s : v) o << "\n  " << s;
    return o.str();
}
// The part `b` of the sheet of the display list (Y upwards) replayed, 2000 pixels wide, saved as
// `nome` in the pictures' folder (when there is one).
inline void FotoZonaTavola(const std::string& nome, const Riquadro& b) {
    const char* dir = CartellaFoto();
    if (dir == nullptr || b.x2 <= b.x1 || b.y2 <= b.y1) return;
    const int larghezza = 2000, altezza = std::max(200, static_cast<int>(larghezza * (b.y2 - b.y1) / (b.x2 - b.x1)));
    platform::Surface vista(larghezza, altezza);
    platform::Surface* prima = Disegno.PicDisegno;
    Disegno.PicDisegno = &vista;
    vista.scale(b.x1, -b.y2, b.x2, -b.y1);
    RidisegnaDaFile();
    Disegno.PicDisegno = prima;
    vista.save_png((std::filesystem::path(dir) / nome).string());
}
// The sheet of the display list replayed whole, saved as `nome` in the pictures' folder (when
// there is one).
inline void FotoTavola(const std::string& nome) {
    if (CartellaFoto() == nullptr) return;
    bool primo = true;
    Riquadro b;
    for (const RecordDis& x : LeggiDisplayList()) {
        const std::string t = tipo_record(x);
        if (t != "Linea" && t != "LineaT" && t != "Testo") continue;
        const double xs[2] = {x.XInizio, t == "Testo" ? x.XInizio : x.XFine};
        const double ys[2] = {x.YInizio, t == "Testo" ? x.YInizio : x.YFine};
        for (int k = 0; k < 2; ++k) {
            if (primo) b = {xs[k], ys[k], xs[k], ys[k]}, primo = false;
            b = {std::min(b.x1, xs[k]), std::min(b.y1, ys[k]), std::max(b.x2, xs[k]), std::max(b.y2, ys[k])};
        }
    }
    if (primo) return;
    const double m = 0.03 * std::max(b.x2 - b.x1, b.y2 - b.y1) + 10;
    FotoZonaTavola(nome, {b.x1 - m, b.y1 - m, b.x2 + m, b.y2 + m});
}

// The file is read, and no line of it crosses a text of it; the sheet saved as `foto` for a
// person to look at (FotoTavola), when named.
inline void NessunTestoSuLinee(const std::filesystem::path& dxf, const std::string& foto = "") {
    std::string errore;
    const std::vector<TestoSuLinea> v = TestiSuLinee(dxf, &errore);
    EXPECT_EQ(errore, "") << dxf;
    EXPECT_TRUE(v.empty()) << dxf.filename() << Elenco(v);
    if (!foto.empty()) FotoTavola(foto);
}


// Two texts of a DXF file whose boxes share area.
struct TestiSovrapposti {
    TestoDxf a, b;
};
inline std::ostream& operator<<(std::ostream& o, const TestiSovrapposti& t) {
    return o << "\"" << t.a.testo << "\" at (" << t.a.x << ", " << t.a.y << ") over \"" << t.b.testo << "\" at (" << t.b.x
             << ", " << t.b.y << ")";
}

// The pairs of texts of a DXF file, as ezdxf reads it, whose boxes overlap: each text's box from
// its height and its characters in the stroke font along its own rotated baseline, less a
// twentieth of its height on every side (two texts that merely touch read apart).
inline std::vector<TestiSovrapposti> TestiCheSiCoprono(const std::filesystem::path& dxf, std::string* errore = nullptr) {
    std::vector<TestiSovrapposti> v;
    const auto lettura = drawing_test::leggi_dxf(dxf);
    if (!lettura.ok) {
        if (errore) *errore = lettura.errors;
        return v;
    }
    using Punto = std::pair<double, double>;
    struct Box {
        std::array<Punto, 4> p;  // the corners, in turn
    };
    const std::vector<TestoDxf> testi = TestiDxf(lettura);
    std::vector<Box> box;
    for (const TestoDxf& t : testi) {
        const MisuraTesto m = MisuraTestoVettoriale(t.testo, t.h);
        const double a = 0.05 * t.h, u1 = a, u2 = std::max(a, m.lunghezza - a), v1 = m.basso + a, v2 = m.alto - a;
        const double th = t.angolo * rt::kPi / 180, c = std::cos(th), s = std::sin(th);
        const auto p = [&](double u, double w) { return Punto{t.x + u * c - w * s, t.y + u * s + w * c}; };
        box.push_back({{p(u1, v1), p(u2, v1), p(u2, v2), p(u1, v2)}});
    }
    // Separated when the corners of one lie wholly beyond a side of either.
    const auto separati = [](const Box& a, const Box& b) {
        for (const Box* q : {&a, &b})
            for (int k = 0; k < 2; ++k) {
                const double nx = -(q->p[k + 1].second - q->p[k].second), ny = q->p[k + 1].first - q->p[k].first;
                double a1 = 1e300, a2 = -1e300, b1 = 1e300, b2 = -1e300;
                for (const Punto& r : a.p) a1 = std::min(a1, r.first * nx + r.second * ny), a2 = std::max(a2, r.first * nx + r.second * ny);
                for (const Punto& r : b.p) b1 = std::min(b1, r.first * nx + r.second * ny), b2 = std::max(b2, r.first * nx + r.second * ny);
                if (a2 <= b1 || b2 <= a1) return true;
            }
        return false;
    };
    for (std::size_t i = 0; i < testi.size(); ++i)
        for (std::size_t j = i + 1; j < testi.size(); ++j)
            if (!separati(box[i], box[j])) v.push_back({testi[i], testi[j]});
    return v;
}
inline std::string Elenco(const std::vector<TestiSovrapposti>& v) {
    std::ostringstream o;
    for (const auto& s : v) o << "\n  " << s;
    return o.str();
}

// The file is read, and no two of its texts cover each other.
inline void NessunTestoSovrapposto(const std::filesystem::path& dxf) {
    std::string errore;
    const std::vector<TestiSovrapposti> v = TestiCheSiCoprono(dxf, &errore);
    EXPECT_EQ(errore, "") << dxf;
    EXPECT_TRUE(v.empty()) << dxf.filename() << Elenco(v);
}

}  // namespace dunor::etichette_test
