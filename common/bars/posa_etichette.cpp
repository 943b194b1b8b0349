#include "common/bars/posa_etichette.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <variant>

#include "common/bars/indice_linee.h"
#include "common/bars/tratti_ferro.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/math.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kPassoRiga = 1.3;   // heights between two rows
constexpr double kMargine = 0.1;     // heights of clearance around a moved text
constexpr double kSpazio = 0.5;      // heights of clearance along a label's baseline
constexpr int kRighe = 6;            // rows tried each way
constexpr int kRigheLontane = 12;    // rows tried each way by a label left across another bar
constexpr double kDistacco = 1.0;    // heights of clearance along its baseline for such a label
constexpr double kVicino = 1.5;      // heights a label may move further from its bar
constexpr double kCapello = 0.01;    // heights of clearance taken as none
constexpr double kInchiostro = 0.2;  // heights of a label's box, each side, clear of its letters

Riquadro allarga(const Riquadro& r, double mx, double my) { return {r.x1 - mx, r.y1 - my, r.x2 + mx, r.y2 + my}; }
Riquadro sposta(const Riquadro& r, const SpostamentoTesto& s) { return {r.x1 + s.dx, r.y1 + s.dy, r.x2 + s.dx, r.y2 + s.dy}; }

}  // namespace

// Liang–Barsky clipping.
bool Attraversa(const SegmentoFoglio& s, const Riquadro& r) {
    // Most lines lie wholly to one side of the box: no clipping needed for those.
    if (std::max(s.x1, s.x2) <= r.x1 || std::min(s.x1, s.x2) >= r.x2 || std::max(s.y1, s.y2) <= r.y1 ||
        std::min(s.y1, s.y2) >= r.y2)
        return false;
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.x1, r.x2 - s.x1, s.y1 - r.y1, r.y2 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

namespace {
bool attraversa(const SegmentoFoglio& s, const Riquadro& r) { return Attraversa(s, r); }
}  // namespace

namespace {
// Squared distances, of a point from a box and from a segment.
double distanza2_punto(double px, double py, const Riquadro& r) {
    const double dx = std::max({r.x1 - px, 0.0, px - r.x2}), dy = std::max({r.y1 - py, 0.0, py - r.y2});
    return dx * dx + dy * dy;
}
double distanza2_segmento(double px, double py, const SegmentoFoglio& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
    const double ex = px - (s.x1 + t * dx), ey = py - (s.y1 + t * dy);
    return ex * ex + ey * ey;
}
}  // namespace

double DistanzaRiquadro(const Riquadro& r, const std::vector<SegmentoFoglio>& segmenti) {
    if (segmenti.empty()) return 1e300;
    double d = 1e300;
    for (const SegmentoFoglio& s : segmenti) {
        // A segment through the box: a box touching a segment is at 0 in the loop too.
        if (Attraversa(s, r)) return 0;
        // Apart, the nearest points are an end of the segment or a corner of the box.
        d = std::min({d, distanza2_punto(s.x1, s.y1, r), distanza2_punto(s.x2, s.y2, r)});
        for (const double x : {r.x1, r.x2})
            for (const double y : {r.y1, r.y2}) d = std::min(d, distanza2_segmento(x, y, s));
    }
    return std::sqrt(d);
}

bool Sovrapposti(const Riquadro& a, const Riquadro& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

Riquadro RiquadroTesto(double x, double y, const MisuraTesto& m, double angolo) {
    const double th = angolo * rt::kPi / 180, c = std::cos(th), s = std::sin(th);
    const double us[2] = {0, m.lunghezza}, vs[2] = {m.basso, m.alto};
    Riquadro r{x, y, x, y};
    bool primo = true;
    for (const double u : us)
        for (const double v : vs) {
            const double px = x + u * c - v * s, py = y + u * s + v * c;
            if (primo) r = {px, py, px, py}, primo = false;
            r.x1 = std::min(r.x1, px), r.x2 = std::max(r.x2, px);
            r.y1 = std::min(r.y1, py), r.y2 = std::max(r.y2, py);
        }
    return r;
}

bool EtichettaMobile(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(), [](char ch) {
        return !(std::isdigit(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '.' || ch == ',' || ch == '/' ||
                 ch == 'x' || ch == '+' || ch == '-');
    });
}

namespace {

// The boxes of the texts placed so far; a number (a dimension) is kept apart from a label
// along the label's baseline too, since "Pos.4" against "82" reads "Pos.482".
struct Posato {
    Riquadro r;
    bool numero = false;
    bool etichetta = false;
    Riquadro lungo;  // a label's box widened along its own baseline
};

// A label's bar and the box that holds it.
struct Ferro {
    const std::vector<SegmentoFoglio>* segmenti;
    Riquadro r;
};

// The bars of the labels, each once, with the box that holds each.
std::vector<Ferro> RaccogliFerri(const std::vector<TestoFoglio>& testi) {
    std::vector<Ferro> ferri;
    for (const TestoFoglio& t : testi)
        if (!t.ferro.empty() &&
            std::none_of(ferri.begin(), ferri.end(), [&](const Ferro& b) { return *b.segmenti == t.ferro; })) {
            Riquadro r{t.ferro[0].x1, t.ferro[0].y1, t.ferro[0].x1, t.ferro[0].y1};
            for (const SegmentoFoglio& g : t.ferro)
                r = {std::min({r.x1, g.x1, g.x2}), std::min({r.y1, g.y1, g.y2}), std::max({r.x2, g.x1, g.x2}),
                     std::max({r.y2, g.y1, g.y2})};
            ferri.push_back({&t.ferro, r});
        }
    return ferri;
}

// The sheet's bars of the labels, each once.
std::vector<const std::vector<SegmentoFoglio>*> RaccogliFerriFoglio(const std::vector<TestoFoglio>& testi) {
    std::vector<const std::vector<SegmentoFoglio>*> ferri_foglio;
    for (const TestoFoglio& t : testi)
        if (!t.ferro_foglio.empty() && std::none_of(ferri_foglio.begin(), ferri_foglio.end(),
                                                    [&](const auto* b) { return *b == t.ferro_foglio; }))
            ferri_foglio.push_back(&t.ferro_foglio);
    return ferri_foglio;
}

// The places a text that must move tries, in their order.
std::vector<SpostamentoTesto> ProveSpostamento(const TestoFoglio& t, bool etichetta, double th, double passo, double nx,
                                               double ny, double m, double mx, const std::vector<const Posato*>& presso,
                                               const std::vector<const Riquadro*>& punti_presso,
                                               const std::vector<const SegmentoFoglio*>& fisse) {
    std::vector<SpostamentoTesto> prove;
    // k rows up, k rows down, then k steps along the baseline forward and back.
    for (int k = 1; k <= kRighe; ++k) {
        for (const int verso : {1, -1}) prove.push_back({verso * k * nx, verso * k * ny});
        for (const int verso : {1, -1}) prove.push_back({verso * k * ny, -verso * k * nx});
    }
    // Then, for a label written along X, the places just clear of each text, dot and fixed line
    // across its row, nearest first: a gap narrower than a step between two texts.
    // A label whose bar is known tries the same in the row above and the row below (the
    // nearness to its bar keeps it from reading as another bar's).
    const auto scorri = [&](double dy) {
        const double e = 1e-6 * std::max(1.0, t.altezza);
        std::vector<double> scorrimenti;
        const auto nella_riga = [&](double y1, double y2) { return y1 < t.r.y2 + dy + m && t.r.y1 + dy - m < y2; };
        const auto accosta = [&](double x1, double x2, double spazio) {
            scorrimenti.push_back(x2 + spazio + e - t.r.x1);
            scorrimenti.push_back(x1 - spazio - e - t.r.x2);
        };
        for (const Posato* p : presso)
            if (nella_riga(p->r.y1, p->r.y2)) accosta(p->r.x1, p->r.x2, p->numero || (etichetta && p->etichetta) ? mx : m);
        for (const Riquadro* p : punti_presso)
            if (nella_riga(p->y1, p->y2)) accosta(p->x1, p->x2, m);
        for (const SegmentoFoglio* l : fisse)
            if (nella_riga(std::min(l->y1, l->y2), std::max(l->y1, l->y2)) && l->x1 == l->x2) accosta(l->x1, l->x1, m);
        std::sort(scorrimenti.begin(), scorrimenti.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        for (const double dx : scorrimenti)
            if (std::fabs(dx) <= kRighe * passo) prove.push_back({dx, dy});
    };
    if (etichetta && std::fabs(std::sin(th)) < 1e-9) {
        scorri(0);
        if (!t.ferro.empty())
            for (const double dy : {ny, -ny}) scorri(dy);
    }
    // A label whose bar is known (an editor's) also tries less than a row up or down, just
    // clear of a text above or below it; it takes the nearest place in its own row first (on
    // its side of its bar), then the other rows in their order.
    if (etichetta && !t.ferro.empty() && std::fabs(std::sin(th)) < 1e-9) {
        const double e = 1e-6 * std::max(1.0, t.altezza);
        for (const Posato* pp : presso)
            if (const Posato& p = *pp; p.r.x1 < t.r.x2 + mx && t.r.x1 - mx < p.r.x2)
                for (const double dy : {p.r.y2 + m + e - t.r.y1, p.r.y1 - m - e - t.r.y2})
                    if (std::fabs(dy) < passo) prove.push_back({0, dy});
        const auto riga = [&](const SpostamentoTesto& a) { return std::fabs(a.dy) < std::fabs(ny) - 1e-9; };
        const auto q2 = [](const SpostamentoTesto& a) { return a.dx * a.dx + a.dy * a.dy; };
        std::stable_sort(prove.begin(), prove.end(), [&](const SpostamentoTesto& a, const SpostamentoTesto& b) {
            if (riga(a) != riga(b)) return riga(a);
            return riga(a) && q2(a) < q2(b) * (1 - 1e-12) - 1e-18;
        });
    }
    return prove;
}

// The free place farther out nearest the label's own bar, if there is one.
std::optional<SpostamentoTesto> PosaPiuLontano(const TestoFoglio& t, double th, bool orizzontale, double passo, double nx,
                                               double ny, double m, const std::vector<Posato>& posati,
                                               const std::vector<Riquadro>& punti,
                                               const std::vector<const SegmentoFoglio*>& fisse,
                                               const std::vector<SegmentoFoglio>& linee, const IndiceLinee& indice,
                                               const auto& fuori, const auto& taglia_fissa, const auto& taglia_altri) {
    const bool lungo_x = std::fabs(std::sin(th)) < 1e-9;
    const double e = 1e-6 * std::max(1.0, t.altezza);
    const double ax = orizzontale ? kDistacco * t.altezza : m, ay = orizzontale ? m : kDistacco * t.altezza;
    std::vector<SpostamentoTesto> altrove;
    for (int k = -kRigheLontane; k <= kRigheLontane; ++k) {
        const double dx0 = k * nx, dy = k * ny;
        altrove.push_back({dx0, dy});
        if (!lungo_x) continue;
        const auto nella_riga = [&](double y1, double y2) { return y1 < t.r.y2 + dy + m && t.r.y1 + dy - m < y2; };
        const auto accosta = [&](double x1, double x2, double spazio) {
            for (const double dx : {x2 + spazio + e - t.r.x1, x1 - spazio - e - t.r.x2})
                if (std::fabs(dx) <= kRigheLontane * passo) altrove.push_back({dx, dy});
        };
        for (const Posato& p : posati)
            if (nella_riga(p.r.y1, p.r.y2)) accosta(p.r.x1, p.r.x2, ax);
        for (const Riquadro& p : punti)
            if (nella_riga(p.y1, p.y2)) accosta(p.x1, p.x2, m);
        for (const SegmentoFoglio* l : fisse)
            if (nella_riga(std::min(l->y1, l->y2), std::max(l->y1, l->y2)) && l->x1 == l->x2) accosta(l->x1, l->x1, m);
    }
    const double q = kCapello * t.altezza;
    // Away from its bar the label keeps a height from every text along its baseline: it
    // must not read as part of the text beside it.
    const auto libero_lontano = [&](const Riquadro& r) {
        const Riquadro largo = allarga(r, ax - q, ay - q);
        for (const Posato& p : posati)
            if (Sovrapposti(largo, p.r)) return false;
        const Riquadro stretto = allarga(r, m - q, m - q);
        for (const Riquadro& p : punti)
            if (Sovrapposti(stretto, p)) return false;
        return true;
    };
    std::optional<SpostamentoTesto> scelto;
    double vicinanza = 0, spostamento = 0;
    std::vector<std::size_t> presso;
    for (const SpostamentoTesto& d : altrove) {
        const Riquadro r = sposta(t.r, d);
        const double dist = DistanzaRiquadro(r, t.ferro_foglio.empty() ? t.ferro : t.ferro_foglio),
                     q2 = d.dx * d.dx + d.dy * d.dy;
        if (scelto && (dist > vicinanza || (dist == vicinanza && q2 >= spostamento))) continue;
        if (!libero_lontano(r) || fuori(r) > fuori(t.r) + 1e-9 ||
            taglia_fissa(r) || taglia_altri(r))
            continue;
        // No line crossed that it did not cross where it was laid.
        indice.Presso(r, presso);
        if (std::any_of(presso.begin(), presso.end(),
                        [&](std::size_t k) { return attraversa(linee[k], r) && !attraversa(linee[k], t.r); }))
            continue;
        scelto = d, vicinanza = dist, spostamento = q2;
    }
    return scelto;
}

// How far a box lies outside the field, summed over its four sides (nothing without a field).
double FuoriCampo(const Riquadro* campo, const Riquadro& r) {
    if (campo == nullptr) return 0.0;
    return std::max(0.0, campo->x1 - r.x1) + std::max(0.0, r.x2 - campo->x2) + std::max(0.0, campo->y1 - r.y1) +
           std::max(0.0, r.y2 - campo->y2);
}

// The distance between two boxes.
double TraRiquadri(const Riquadro& a, const Riquadro& b) {
    return std::hypot(std::max({0.0, b.x1 - a.x2, a.x1 - b.x2}), std::max({0.0, b.y1 - a.y2, a.y1 - b.y2}));
}

// Where the parts laid their labels.
std::vector<Riquadro> EtichettePosate(const std::vector<TestoFoglio>& testi) {
    std::vector<Riquadro> v;
    for (const TestoFoglio& t : testi)
        if (!t.fisso && EtichettaMobile(t.testo)) v.push_back(t.r);
    return v;
}

// The lines with a part within reach that the test keeps, in their order.
std::vector<const SegmentoFoglio*> LineeInPortata(const std::vector<SegmentoFoglio>& linee, const IndiceLinee& indice,
                                                  const Riquadro& portata, const auto& tiene) {
    std::vector<const SegmentoFoglio*> v;
    std::vector<std::size_t> presso;
    indice.Presso(portata, presso);
    for (const std::size_t k : presso)
        if (const SegmentoFoglio& s = linee[k];
            std::max(s.x1, s.x2) >= portata.x1 && std::min(s.x1, s.x2) <= portata.x2 &&
            std::max(s.y1, s.y2) >= portata.y1 && std::min(s.y1, s.y2) <= portata.y2 && tiene(s))
            v.push_back(&s);
    return v;
}

// The laying of a sheet's texts, one at a time in PosaTestiFoglio's order: what every text's
// placement looks at (the texts laid so far, the dots, the lines and their indexes).
class PosaFoglio {
public:
    PosaFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
               const std::vector<SegmentoFoglio>& linee, const Riquadro* campo)
        : testi_(testi), punti_(punti), linee_(linee), campo_(campo), esito_(testi.size()), fisse_(fisse(linee)),
          ferri_(RaccogliFerri(testi)), ferri_foglio_(RaccogliFerriFoglio(testi)), linee_fisse_(copie(fisse_)),
          indice_fisse_(linee_fisse_), indice_(linee), etichette_posate_(EtichettePosate(testi)) {
        posati_.reserve(testi.size());
    }

    // The fixed texts first, then the labels that may move.
    std::vector<SpostamentoTesto> Posa() {
        const auto mobile = [&](std::size_t i) { return !testi_[i].fisso && EtichettaMobile(testi_[i].testo); };
        for (std::size_t i = 0; i < testi_.size(); ++i)
            if (!mobile(i)) posa(i);
        for (std::size_t i = 0; i < testi_.size(); ++i)
            if (mobile(i)) posa(i);
        return std::move(esito_);
    }

private:
    // What one text's placement works with, from its box, its angle and its kind.
    struct Corrente {
        std::size_t i = 0;
        const TestoFoglio* t = nullptr;
        bool etichetta = false, orizzontale = false, numero = false;
        double th = 0, passo = 0, m = 0, lungo = 0, mx = 0, my = 0, ax_l = 0, ay_l = 0;
        Riquadro dove, inchiostro;
        std::vector<const SegmentoFoglio*> altri;  // the other labels' bars, for a label kept clear of them
        bool su_linea = false, solo_linea = false;

        bool taglia_altri(const Riquadro& r) const {
            return std::any_of(altri.begin(), altri.end(), [&](const SegmentoFoglio* l) { return attraversa(*l, r); });
        }
        bool di_altri(const SegmentoFoglio& l) const {
            return std::any_of(altri.begin(), altri.end(), [&](const SegmentoFoglio* g) { return *g == l; });
        }
        bool barrata(const SegmentoFoglio& l) const { return attraversa(l, inchiostro); }
    };

    static std::vector<const SegmentoFoglio*> fisse(const std::vector<SegmentoFoglio>& linee) {
        std::vector<const SegmentoFoglio*> v;
        for (const SegmentoFoglio& l : linee)
            if (l.fisso) v.push_back(&l);
        return v;
    }
    static std::vector<SegmentoFoglio> copie(const std::vector<const SegmentoFoglio*>& linee) {
        std::vector<SegmentoFoglio> v;
        for (const SegmentoFoglio* l : linee) v.push_back(*l);
        return v;
    }

    // Two labels apart along either one's baseline (one upright, one level, end to end).
    static bool accostati(const Riquadro& r, const Posato& p) { return p.etichetta && Sovrapposti(r, p.lungo); }
    double fuori(const Riquadro& r) const { return FuoriCampo(campo_, r); }
    // A label keeps its clearance along its baseline from a label too: "Pos.3Pos.4" reads as one.
    bool libero(const Riquadro& r, const Riquadro& largo, bool etichetta) const {
        for (const Posato& p : posati_)
            if (Sovrapposti(p.numero || (etichetta && p.etichetta) ? largo : r, p.r) || (etichetta && accostati(r, p)))
                return false;
        for (const Riquadro& p : punti_)
            if (Sovrapposti(r, p)) return false;
        return true;
    }
    bool taglia_fissa(const Riquadro& r) {
        indice_fisse_.Presso(r, presso_fisse_);
        return std::any_of(presso_fisse_.begin(), presso_fisse_.end(),
                           [&](std::size_t k) { return attraversa(linee_fisse_[k], r); });
    }
    bool su_etichetta(const Riquadro& r) const {
        return std::any_of(etichette_posate_.begin(), etichette_posate_.end(),
                           [&](const Riquadro& e) { return Sovrapposti(r, e); });
    }

    Corrente corrente(std::size_t i);
    // The text laid moved by d.
    void metti(const Corrente& c, const SpostamentoTesto& d) {
        esito_[c.i] = d;
        posati_.push_back({sposta(c.t->r, d), c.numero, c.etichetta, allarga(sposta(c.t->r, d), c.ax_l, c.ay_l)});
    }
    void posa(std::size_t i);
    void cerca(const Corrente& c);

    const std::vector<TestoFoglio>& testi_;
    const std::vector<Riquadro>& punti_;
    const std::vector<SegmentoFoglio>& linee_;
    const Riquadro* const campo_;
    std::vector<SpostamentoTesto> esito_;
    std::vector<Posato> posati_;
    const std::vector<const SegmentoFoglio*> fisse_;
    const std::vector<Ferro> ferri_;
    const std::vector<const std::vector<SegmentoFoglio>*> ferri_foglio_;
    const std::vector<SegmentoFoglio> linee_fisse_;
    const IndiceLinee indice_fisse_;
    std::vector<std::size_t> presso_fisse_;
    // The lines near a text or a place, found without looking at every line of the sheet.
    const IndiceLinee indice_;
    std::vector<std::size_t> presso_linee_;
    const std::vector<Riquadro> etichette_posate_;
};

PosaFoglio::Corrente PosaFoglio::corrente(std::size_t i) {
    Corrente c;
    c.i = i;
    const TestoFoglio& t = testi_[i];
    c.t = &t;
    c.etichetta = !t.fisso && EtichettaMobile(t.testo);
    // Along the baseline a label keeps a blank's width from the numbers beside it.
    c.th = t.angolo * rt::kPi / 180, c.passo = kPassoRiga * t.altezza;
    c.orizzontale = std::fabs(std::cos(c.th)) >= std::fabs(std::sin(c.th));
    c.m = kMargine * t.altezza, c.lungo = c.etichetta ? kSpazio * t.altezza : c.m;
    c.mx = c.orizzontale ? c.lungo : c.m, c.my = c.orizzontale ? c.m : c.lungo;
    c.dove = c.etichetta ? allarga(t.r, c.orizzontale ? c.lungo : 0, c.orizzontale ? 0 : c.lungo) : t.r;
    c.ax_l = c.orizzontale ? c.lungo - kCapello * t.altezza : 0;
    c.ay_l = c.orizzontale ? 0 : c.lungo - kCapello * t.altezza;
    c.numero = !EtichettaMobile(t.testo);
    if (c.etichetta && !t.ferro_foglio.empty())
        for (const std::vector<SegmentoFoglio>* b : ferri_foglio_)
            if (*b != t.ferro_foglio)
                for (const SegmentoFoglio& g : *b) c.altri.push_back(&g);
    // A line through a sheet's text (a label's own bar's too) strikes it out: the text moves, a
    // dimension's number as a label does. A view (`campo` given) keeps its own rules.
    c.inchiostro = allarga(t.r, -kInchiostro * t.altezza, -kInchiostro * t.altezza);
    c.su_linea = !t.fisso && campo_ == nullptr && [&] {
        indice_.Presso(c.inchiostro, presso_linee_);
        return std::any_of(presso_linee_.begin(), presso_linee_.end(),
                           [&](std::size_t k) { return c.barrata(linee_[k]); });
    }();
    // Struck through and clear of everything else: only a place clear of every line will do, and
    // a number keeps off the labels' laid places (placed after it, they would find it there).
    c.solo_linea = c.su_linea && libero(t.r, c.dove, c.etichetta) && !(c.etichetta && taglia_fissa(t.r)) &&
                   !c.taglia_altri(t.r);
    return c;
}

void PosaFoglio::posa(std::size_t i) {
    const Corrente c = corrente(i);
    const TestoFoglio& t = *c.t;
    if (t.fisso || (libero(t.r, c.dove, c.etichetta) && !(c.etichetta && taglia_fissa(t.r)) && !c.taglia_altri(t.r) &&
                    !c.su_linea))
        return metti(c, {});
    cerca(c);
}

// A text that must move: the places near it tried in their order.
void PosaFoglio::cerca(const Corrente& c) {
    const TestoFoglio& t = *c.t;
    const bool etichetta = c.etichetta;
    const double th = c.th, passo = c.passo, m = c.m, mx = c.mx, my = c.my;
    // The rows along the text's normal, and the lines that do not cross the text where it is (nor
    // for a label kept clear of other bars, their lines wherever they are).
    const double nx = -std::sin(th) * passo, ny = std::cos(th) * passo;
    // Only the lines within reach of the places tried (six rows or steps each way) count.
    const Riquadro portata = allarga(t.r, (kRighe + 1) * passo, (kRighe + 1) * passo);
    std::vector<const Posato*> presso;
    for (const Posato& p : posati_)
        if (Sovrapposti(p.r, portata)) presso.push_back(&p);
    std::vector<const Riquadro*> punti_presso;
    for (const Riquadro& p : punti_)
        if (Sovrapposti(p, portata)) punti_presso.push_back(&p);
    const auto libero_presso = [&](const Riquadro& r, const Riquadro& largo) {
        for (const Posato* p : presso)
            if (Sovrapposti(p->numero || (etichetta && p->etichetta) ? largo : r, p->r) || (etichetta && accostati(r, *p)))
                return false;
        for (const Riquadro* p : punti_presso)
            if (Sovrapposti(r, *p)) return false;
        return true;
    };
    const std::vector<const SegmentoFoglio*> nuove = LineeInPortata(linee_, indice_, portata, [&](const SegmentoFoglio& s) {
        return !attraversa(s, t.r) || c.di_altri(s) || (c.solo_linea && c.barrata(s));
    });
    std::vector<SpostamentoTesto> prove =
        ProveSpostamento(t, etichetta, th, passo, nx, ny, m, mx, presso, punti_presso, fisse_);
    // Near its own bar: no further from it than it was laid, plus a height and a half, and no
    // nearer another bar.
    const double lontano = t.ferro.empty() ? 0 : DistanzaRiquadro(t.r, t.ferro) + kVicino * t.altezza;
    const auto vicino = [&](const Riquadro& r) {
        if (t.ferro.empty()) return true;
        const double d = DistanzaRiquadro(r, t.ferro);
        if (d > lontano) return false;
        for (const Ferro& b : ferri_)
            if (TraRiquadri(r, b.r) < d && *b.segmenti != t.ferro && DistanzaRiquadro(r, *b.segmenti) < d)
                return false;
        return true;
    };
    // The first place clear of the texts, the dots and (for a label) the fixed lines that
    // crosses no new line; failing that, the first clear place that crosses no new line
    // though it crosses a fixed one (a label clear of every text but across a support line
    // then stays: struck through by a bar it would read worse); failing that, of the places
    // clear of the fixed lines the one crossing the fewest new lines (across one bar rather
    // than a row of stirrups); failing that, the same without the fixed lines.
    // (Another label's bar weighs as a thousand lines: struck through by it the label reads
    // as that bar's.)
    std::vector<char> d_altri(nuove.size(), 0);
    if (!c.altri.empty())
        for (std::size_t k = 0; k < nuove.size(); ++k) d_altri[k] = c.di_altri(*nuove[k]);
    const auto incroci = [&](const Riquadro& r) {
        std::ptrdiff_t n = 0;
        for (std::size_t k = 0; k < nuove.size(); ++k)
            if (!nuove[k]->fisso && attraversa(*nuove[k], r)) n += d_altri[k] ? 1000 : 1;
        return n;
    };
    const bool sgombro = libero(t.r, c.dove, etichetta) && !c.taglia_altri(t.r) && !c.su_linea;
    // What each place gives, worked out once, when a pass first needs it.
    struct Esame {
        bool fatto = false, buono = false, fissa = false;
        std::ptrdiff_t n = 0;
    };
    std::vector<Esame> esami(prove.size());
    // The clearance less a hair: two rows of a bar's labels laid a clearance apart touch, and
    // do not overlap.
    const double q = kCapello * t.altezza;
    const auto esame = [&](std::size_t k) -> const Esame& {
        Esame& e = esami[k];
        if (e.fatto) return e;
        e.fatto = true;
        const Riquadro r = sposta(t.r, prove[k]);
        e.buono = libero_presso(allarga(r, m - q, m - q), allarga(r, mx - q, my - q)) &&
                  !(c.solo_linea && !etichetta && su_etichetta(allarga(r, m - q, m - q))) &&
                  !(etichetta && fuori(r) > fuori(t.r) + 1e-9) && !(etichetta && !vicino(r));
        if (!e.buono) return e;
        // A struck-through number moves clear of the support lines too: a line through its
        // digits reads as another figure.
        e.fissa = (etichetta || c.solo_linea) && taglia_fissa(r);
        e.n = incroci(r);
        return e;
    };
    // A sheet's label that every place near it leaves across another label's bar (a bundle of
    // bent bars a few centimetres apart) takes the free place nearest its own bar, if there is
    // one, in the rows farther out and along each row just clear of each text, dot and fixed
    // line there: struck through by another bar it would read as that bar's. Only such a
    // label: every other one is placed as above.
    const auto piu_lontano = [&] {
        return PosaPiuLontano(
            t, th, c.orizzontale, passo, nx, ny, m, posati_, punti_, fisse_, linee_, indice_,
            [this](const Riquadro& r) { return fuori(r); }, [this](const Riquadro& r) { return taglia_fissa(r); },
            [&c](const Riquadro& r) { return c.taglia_altri(r); });
    };
    const auto posa_a = [&](const SpostamentoTesto& d) {
        if (etichetta && !t.ferro_foglio.empty() && c.taglia_altri(sposta(t.r, d)))
            if (const std::optional<SpostamentoTesto> l = piu_lontano()) return metti(c, *l);
        metti(c, d);
    };
    for (const int giro : {0, 1, 2, 3}) {
        if (giro > 0 && c.solo_linea) break;
        const bool con_fisse = giro == 0 || giro == 2, solo_liberi = giro < 2;
        if (giro == 1 && sgombro) {
            // An editor's label across a bar line (the bars are the view's fixed lines) with no
            // free place near: the free place farther out nearest its own bar, rather than
            // struck through by a bar.
            if (etichetta && !t.ferro.empty() && t.ferro_foglio.empty() && taglia_fissa(t.r))
                if (const std::optional<SpostamentoTesto> l = piu_lontano()) return metti(c, *l);
            return metti(c, {});
        }
        std::size_t migliore = prove.size();
        std::ptrdiff_t minimo = 0;
        for (std::size_t k = 0; k < prove.size(); ++k) {
            const Esame& e = esame(k);
            if (!e.buono || (con_fisse && e.fissa) || (solo_liberi && e.n > 0)) continue;
            if (migliore == prove.size() || e.n < minimo) migliore = k, minimo = e.n;
            if (e.n == 0) break;
        }
        if (migliore < prove.size()) {
            posa_a(prove[migliore]);
            return;
        }
    }
    posa_a({});  // no free row near: it stays, at its bar
}

}  // namespace

std::vector<SpostamentoTesto> PosaTestiFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
                                         const std::vector<SegmentoFoglio>& linee, const Riquadro* campo) {
    return PosaFoglio(testi, punti, linee, campo).Posa();
}

namespace {

// The pass flags of a survey: nothing reaches the display list, the printer, the DXF file or the
// log (the drawing pass logs its errors), and the texts are only measured; everything back as it
// was on every exit.
struct Rilievo {
    const rt::MutedLog muto;
    StatoDisegno& d = Disegno;
    const bool reg = d.NoRegDis, schermo = d.DisegnoSuSchermo, dxf = d.EsportazioneDXF, stampa = d.StampaInCorso;
    platform::Surface* const pic = d.PicDisegno;
    // The hook of an enclosing pass (a caller that watches the texts going out): a survey's texts
    // go out nowhere, so it does not see them.
    std::function<bool()> posa = std::move(PosaTesto());
    Rilievo() {
        PosaTesto() = nullptr;
        d.NoRegDis = true;
        d.DisegnoSuSchermo = d.EsportazioneDXF = d.StampaInCorso = false;
    }
    ~Rilievo() {
        d.NoRegDis = reg, d.DisegnoSuSchermo = schermo, d.EsportazioneDXF = dxf, d.StampaInCorso = stampa;
        d.PicDisegno = pic;
        PosaTesto() = std::move(posa);
    }
    Rilievo(const Rilievo&) = delete;
    Rilievo& operator=(const Rilievo&) = delete;
};

// The support lines of a sheet: vertical dashes in palette colour 8.
bool linea_appoggio(const platform::LineOp& l) {
    return l.x1 == l.x2 && l.y1 != l.y2 && l.color == platform::qb_color(8);
}

}  // namespace

namespace {

// The survey under way: its picture, the texts it took so far, and the bars the sheet marked.
struct RilievoInCorso {
    const platform::Surface* foglio = nullptr;
    const std::vector<TestoFoglio>* testi = nullptr;
    struct Ferro {
        std::size_t t1 = 0, t2 = 0, l1 = 0, l2 = 0;  // its texts and its lines, in survey order
    };
    std::vector<Ferro> ferri;
};
RilievoInCorso*& rilievo_in_corso() {
    static RilievoInCorso* r = nullptr;
    return r;
}
std::size_t linee_di(const platform::Surface& p) {
    std::size_t n = 0;
    for (const platform::DrawOp& op : p.ops()) n += std::holds_alternative<platform::LineOp>(op);
    return n;
}

}  // namespace

FerroDelFoglio::FerroDelFoglio() : rilievo_(rilievo_in_corso()) {
    if (const RilievoInCorso* r = static_cast<const RilievoInCorso*>(rilievo_)) {
        t1_ = r->testi->size();
        l1_ = linee_di(*r->foglio);
    }
}

FerroDelFoglio::~FerroDelFoglio() {
    auto* r = static_cast<RilievoInCorso*>(rilievo_);
    if (r && r == rilievo_in_corso()) r->ferri.push_back({t1_, r->testi->size(), l1_, linee_di(*r->foglio)});
}

std::vector<TestoFoglio> RilievoFoglio(const std::function<void(platform::Surface&)>& disegna,
                                       std::vector<Riquadro>* punti, std::vector<SegmentoFoglio>* linee) {
    std::vector<TestoFoglio> testi;
    platform::Surface foglio(1, 1);
    RilievoInCorso rc{&foglio, &testi, {}};
    {
        const Rilievo rilievo;
        struct Apri {
            RilievoInCorso* prima = rilievo_in_corso();
            explicit Apri(RilievoInCorso* r) { rilievo_in_corso() = r; }
            ~Apri() { rilievo_in_corso() = prima; }
        } apri(&rc);
        PosaTesto() = [&testi] {
            const auto& d = Disegno;
            TestoFoglio t{d.TestoDis, d.XTesto, d.YTesto, d.AltezzaTesto, d.AngoloTesto, {}, false, {}, {}};
            t.r = RiquadroTesto(t.x, t.y, MisuraTestoVettoriale(t.testo, t.altezza), t.angolo);
            testi.push_back(std::move(t));
            return false;
        };
        disegna(foglio);
    }
    // The dots and the lines as the survey drew them on its picture (view Y is -Y).
    std::vector<SegmentoFoglio> tutte;
    for (const platform::DrawOp& op : foglio.ops()) {
        if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->arc && punti)
            punti->push_back({c->x - c->radius, -c->y - c->radius, c->x + c->radius, -c->y + c->radius});
        else if (const auto* l = std::get_if<platform::LineOp>(&op))
            tutte.push_back({l->x1, -l->y1, l->x2, -l->y2, linea_appoggio(*l)});
    }
    // Each marked bar's labels know their bar.
    for (const RilievoInCorso::Ferro& f : rc.ferri) {
        if (f.l1 >= f.l2 || f.l2 > tutte.size()) continue;
        const std::vector<SegmentoFoglio> ferro(tutte.begin() + static_cast<std::ptrdiff_t>(f.l1),
                                                tutte.begin() + static_cast<std::ptrdiff_t>(f.l2));
        for (std::size_t k = f.t1; k < f.t2 && k < testi.size(); ++k)
            if (EtichettaMobile(testi[k].testo)) testi[k].ferro_foglio = ferro;
    }
    if (linee) linee->insert(linee->end(), tutte.begin(), tutte.end());
    return testi;
}

FoglioPosato::FoglioPosato(std::vector<TestoFoglio> testi, std::vector<SpostamentoTesto> spostamenti)
    : testi_(std::move(testi)), spostamenti_(std::move(spostamenti)), prima_(std::move(PosaTesto())) {
    // The drawing pass writes the same texts in the same order: the n-th text takes the n-th
    // shift (a text that is not the one surveyed, which no pass draws, keeps its place). An
    // enclosing pass's hook then sees the text where it goes.
    PosaTesto() = [this] {
        auto& d = Disegno;
        const std::size_t i = n_++;
        if (i < testi_.size() && i < spostamenti_.size() && testi_[i].testo == d.TestoDis && testi_[i].x == d.XTesto &&
            testi_[i].y == d.YTesto) {
            d.XTesto += spostamenti_[i].dx;
            d.YTesto += spostamenti_[i].dy;
        }
        return prima_ ? prima_() : true;
    };
}

FoglioPosato::~FoglioPosato() { PosaTesto() = std::move(prima_); }

namespace {
EtichetteVista*& aperta() {
    static EtichetteVista* v = nullptr;
    return v;
}
// The shifts of the last placement on each picture.
std::map<const platform::Surface*, std::map<ChiaveEtichetta, ScartoEtichetta>>& spostamenti() {
    static std::map<const platform::Surface*, std::map<ChiaveEtichetta, ScartoEtichetta>> m;
    return m;
}
}  // namespace

ScartoEtichetta SpostamentoEtichetta(const platform::Surface& pic, ChiaveEtichetta chiave) {
    const auto& m = spostamenti();
    const auto p = m.find(&pic);
    if (p == m.end()) return {};
    const auto e = p->second.find(chiave);
    return e == p->second.end() ? ScartoEtichetta{} : e->second;
}

EtichetteVista::EtichetteVista(platform::Surface& pic) : pic_(pic), prima_(aperta()) { aperta() = this; }

EtichetteVista::~EtichetteVista() {
    // The labels a failed step left kept still go out.
    try {
        if (!tenute_.empty()) Posa();
    } catch (...) {
        // A label that cannot be printed is lost with the view; the view is redrawn whole next time.
    }
    aperta() = prima_;
}

EtichetteVista* EtichetteVista::Aperta(const platform::Surface& pic) {
    for (EtichetteVista* v = aperta(); v != nullptr; v = v->prima_)
        if (&v->pic_ == &pic) return v;
    return nullptr;
}

void EtichetteVista::LineaFissa(double x1, double yv1, double x2, double yv2) {
    fisse_.push_back({x1, -yv1, x2, -yv2, true});
}

void EtichetteVista::Tieni(ChiaveEtichetta chiave, double x, double yv, std::string_view testo,
                           std::vector<std::pair<double, double>> vertici) {
    std::vector<SegmentoFoglio> ferro;
    for (std::size_t k = 1; k < vertici.size(); ++k)
        ferro.push_back({vertici[k - 1].first, vertici[k - 1].second, vertici[k].first, vertici[k].second, false});
    if (vertici.size() == 1) ferro.push_back({vertici[0].first, vertici[0].second, vertici[0].first, vertici[0].second});
    tenute_.push_back({chiave, x, yv, std::string(testo), pic_.font(), pic_.fore_color(), std::move(ferro)});
}

void EtichetteVista::Posa() {
    auto& mappa = spostamenti()[&pic_];
    mappa.clear();
    if (tenute_.empty()) return;
    const platform::Font font = pic_.font();
    const platform::Color colore = pic_.fore_color();
    const double cx = pic_.current_x(), cy = pic_.current_y();
    // A text's box, Y upwards, from its top left corner in view coordinates: what shows of it (a
    // label of the bar table is padded with blanks to its member's length).
    const auto riquadro = [&](double x, double yv, const std::string& testo, const platform::Font& f, double* h) {
        pic_.set_font(f);
        const std::string t = rt::rtrim(testo);
        const double w = pic_.text_width(t), a = pic_.text_height(t);
        *h = std::fabs(a);
        const double y1 = -yv, y2 = -(yv + a);
        return Riquadro{std::min(x, x + w), std::min(y1, y2), std::max(x, x + w), std::max(y1, y2)};
    };
    std::vector<TestoFoglio> testi;
    std::vector<SegmentoFoglio> linee = fisse_;
    // The painted strips no taller than this are kept clear: the views' title bands are 18 or 19
    // pixels high, a painted background is far taller.
    const double banda = 24 * std::fabs(pic_.scale_height()) / std::max(1, pic_.height_pixels());
    for (const platform::DrawOp& op : pic_.ops()) {
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            TestoFoglio f{t->text, t->x, -t->y, 0, 0, {}, true, {}, {}};
            f.r = riquadro(t->x, t->y, t->text, t->state.font, &f.altezza);
            testi.push_back(std::move(f));
        } else if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            linee.push_back({l->x1, -l->y1, l->x2, -l->y2, false});
        } else if (const auto* b = std::get_if<platform::BoxOp>(&op); b && b->filled && std::fabs(b->y2 - b->y1) <= banda) {
            // A title band (or any strip painted over): a label there is hidden or unreadable.
            TestoFoglio f{"", 0, 0, 0, 0, {}, true, {}, {}};
            f.r = {std::min(b->x1, b->x2), -std::max(b->y1, b->y2), std::max(b->x1, b->x2), -std::min(b->y1, b->y2)};
            testi.push_back(std::move(f));
        }
    }
    const std::size_t primo = testi.size();
    for (const Tenuta& e : tenute_) {
        TestoFoglio f{e.testo, e.x, -e.yv, 0, 0, {}, false, e.ferro, {}};
        f.r = riquadro(e.x, e.yv, e.testo, e.font, &f.altezza);
        testi.push_back(std::move(f));
    }
    const double l = pic_.scale_left(), t = pic_.scale_top();
    const double r = l + pic_.scale_width(), b = t + pic_.scale_height();
    const Riquadro campo{std::min(l, r), std::min(-t, -b), std::max(l, r), std::max(-t, -b)};
    const std::vector<SpostamentoTesto> s = PosaTestiFoglio(testi, {}, linee, &campo);
    std::vector<Tenuta> tenute = std::move(tenute_);
    tenute_.clear();
    for (std::size_t k = 0; k < tenute.size(); ++k) {
        const Tenuta& e = tenute[k];
        const SpostamentoTesto& d = s[primo + k];
        if (d.dx != 0 || d.dy != 0) mappa[e.chiave] = {d.dx, d.dy};
        pic_.set_font(e.font);
        pic_.set_fore_color(e.colore);
        ferri::stampa(pic_, e.x + d.dx, e.yv - d.dy, e.testo);
    }
    pic_.set_font(font);
    pic_.set_fore_color(colore);
    pic_.set_current_x(cx);
    pic_.set_current_y(cy);
}

}  // namespace dunor
