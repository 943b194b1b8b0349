#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "common/util/vettori.h"

namespace dunor {

namespace {

struct Tratto {
    double da, a, q;  // [m] from the origin of the formula, line load [kg/m]
};
struct Azione {
    double valore, ascissa;  // kg or kgm; cm from the left support axis
};

std::array<Azione, 2> forze(const ScalaGCalcolo& c) {
    return {{{c.Azioni.ForzaF1, c.AscissaF1}, {c.Azioni.ForzaF2, c.AscissaF2}}};
}
std::array<Azione, 2> coppie(const ScalaGCalcolo& c) {
    return {{{c.Azioni.MomentoM1, c.AscissaM1}, {c.Azioni.MomentoM2, c.AscissaM2}}};
}

// The three loaded stretches of the span, in metres from the left support axis.
std::array<Tratto, 3> tratti_campata(const ScalaGCalcolo& c) {
    const double ps = c.LucePianerottoloSx / 100, r = c.LuceRampa / 100;
    return {{{0, ps, c.CaricoGinocchioSx}, {ps, ps + r, c.CaricoGinocchioRampa},
             {ps + r, c.LuceComplessiva / 100, c.CaricoGinocchioDx}}};
}

// Load and its moment about x of the parts of the stretches between `da` and x.
template <std::size_t N>
void carico_fino_a(const std::array<Tratto, N>& t, double da, double x, double& v, double& m) {
    v = 0;
    m = 0;
    for (const Tratto& k : t) {
        const double lo = std::max(k.da, da), hi = std::min(k.a, x);
        if (hi <= lo) continue;
        const double w = k.q * (hi - lo);
        v += w;
        m += w * (x - (lo + hi) / 2);
    }
}

// The stretches of the span clipped to the inner faces.
std::array<Tratto, 3> tratti_incastro(const ScalaGCalcolo& c) {
    std::array<Tratto, 3> t = tratti_campata(c);
    const double fs = c.FiloInternoSx / 100, fd = (c.LuceComplessiva - c.FiloInternoDx) / 100;
    for (Tratto& k : t) {
        k.da = std::clamp(k.da, fs, fd);
        k.a = std::clamp(k.a, fs, fd);
    }
    return t;
}

bool in_incastro(const ScalaGCalcolo& c, double a, bool forza) {
    const double fs = c.FiloInternoSx, fd = c.LuceComplessiva - c.FiloInternoDx;
    return forza ? (a >= fs && a < fd) : (a > fs && a < fd);
}

}  // namespace

SchemiScalaG CalcolaSchemiScalaG(const ScalaGCalcolo& c) {
    SchemiScalaG s;
    const double L = c.LuceComplessiva, Ls = c.LuceSbalzoSx, Ld = c.LuceSbalzoDx;
    const double Lps = c.LucePianerottoloSx, Lr = c.LuceRampa, Lpd = c.LucePianerottoloDx;
    const double qS = c.CaricoGinocchioSx, qR = c.CaricoGinocchioRampa, qD = c.CaricoGinocchioDx;
    const double WS = qS * Lps / 100, WR = qR * Lr / 100, WD = qD * Lpd / 100;

    double MA = -qS * (Ls / 100) * (Ls / 100) / 2;
    double MB = qD * (Ld / 100) * (Ld / 100) / 2;
    for (const Azione& f : forze(c)) {
        if (f.ascissa < 0) MA -= f.valore * std::fabs(f.ascissa) / 100;
        if (f.ascissa > L) MB += f.valore * (f.ascissa - L) / 100;
    }
    for (const Azione& m : coppie(c)) {
        if (m.ascissa <= 0) MA += m.valore;
        if (m.ascissa >= L) MB += m.valore;
    }
    double RA = (WS * (L - Lps / 2) + WD * Lpd / 2 + WR * (Lpd + Lr / 2)) / L - 100 * (MA + MB) / L;
    double RB = (WS * Lps / 2 + WD * (L - Lpd / 2) + WR * (Lps + Lr / 2)) / L + 100 * (MA + MB) / L;
    if (Ls > 0) RA += qS * Ls / 100;
    if (Ld > 0) RB += qD * Ld / 100;
    for (const Azione& f : forze(c)) {
        if (f.ascissa > 0 && f.ascissa < L) {
            RA += f.valore * (L - f.ascissa) / L;
            RB += f.valore * f.ascissa / L;
        } else if (f.ascissa <= 0) {
            RA += f.valore;
        } else {
            RB += f.valore;
        }
    }
    for (const Azione& m : coppie(c)) {
        if (m.ascissa > 0 && m.ascissa < L) {
            RA -= 100 * m.valore / L;
            RB += 100 * m.valore / L;
        }
    }
    s.MomentoAppoggioSx = MA;
    s.MomentoAppoggioDx = MB;
    s.ReazioneSx = RA;
    s.ReazioneDx = RB;

    // Fixed-end scheme.
    const double eS = c.FiloInternoSx, eD = c.FiloInternoDx;
    s.LuceNettaPianerottoloSx = Lps - eS;
    s.LuceNettaPianerottoloDx = Lpd - eD;
    s.LuceNettaRampa = Lr;
    if (Lps <= eS) {
        s.LuceNettaPianerottoloSx = 0;
        s.LuceNettaRampa += Lps - eS;
    }
    if (Lpd <= eD) {
        s.LuceNettaPianerottoloDx = 0;
        s.LuceNettaRampa += Lpd - eD;
    }
    s.LuceNetta = L - eS - eD;
    const double ln = s.LuceNetta / 100;
    if (!(ln > 0)) return s;
    // Distributed loads: each clipped stretch as a uniform load of length c whose centre lies
    // α from the left face and β from the right one; both fixed-end moments, and the reaction
    // that closes on them (the simply supported one would close on the left moment at both ends).
    double RI = 0, MI = 0, MJ = 0;
    for (const Tratto& k : tratti_incastro(c)) {
        const double lung = k.a - k.da;
        if (lung <= 0) continue;
        const double W = k.q * lung;
        const double alfa = (k.da + k.a) / 2 - eS / 100, beta = ln - alfa;
        RI += W * beta / ln;
        MI += W / (ln * ln) * (alfa * beta * beta + lung * lung / 12 * (ln - 3 * beta));
        MJ += W / (ln * ln) * (alfa * alfa * beta + lung * lung / 12 * (ln - 3 * alfa));
    }
    RI += (MI - MJ) / ln;
    // Point actions by the fixed-beam formulas; the right moment from equilibrium about it.
    double RIp = 0, MIp = 0, momento_dx = 0;
    for (const Azione& f : forze(c)) {
        if (!in_incastro(c, f.ascissa, true)) continue;
        const double alfa = (f.ascissa - eS) / 100, beta = ln - alfa;
        RIp += f.valore * beta * beta * (ln + 2 * alfa) / (ln * ln * ln);
        MIp += f.valore * alfa * beta * beta / (ln * ln);
        momento_dx -= f.valore * beta;
    }
    for (const Azione& m : coppie(c)) {
        if (!in_incastro(c, m.ascissa, false)) continue;
        const double alfa = (m.ascissa - eS) / 100, beta = ln - alfa;
        RIp -= 6 * m.valore * alfa * beta / (ln * ln * ln);
        MIp -= m.valore * beta / ln * (2 - 3 * beta / ln);
        momento_dx += m.valore;
    }
    // Bending moment at the right face from the point actions: −MIp + RIp ln − Σ F β + Σ M.
    const double MJp = -(-MIp + RIp * ln + momento_dx);
    s.ReazioneIncastroSx = RI + RIp;
    s.MomentoIncastroSx = MI + MIp;
    s.MomentoIncastroDx = MJ + MJp;
    return s;
}

double TaglioX(const ScalaGCalcolo& c, const SchemiScalaG& s, std::string_view tratto, double x) {
    const double Ls = c.LuceSbalzoSx, L = c.LuceComplessiva, Ld = c.LuceSbalzoDx;
    if (tratto == "Sin") {
        double v = -c.CaricoGinocchioSx * x;
        for (const Azione& f : forze(c))
            if (f.ascissa >= -Ls && f.ascissa < 0 && x > (Ls + f.ascissa) / 100) v -= f.valore;
        return v;
    }
    if (tratto == "Cam") {
        double vq = 0, mq = 0;
        carico_fino_a(tratti_campata(c), 0, x, vq, mq);
        double v = TaglioX(c, s, "Sin", Ls / 100) + s.ReazioneSx - vq;
        for (const Azione& f : forze(c))
            if (f.ascissa >= 0 && f.ascissa < L && (f.ascissa == 0 ? x >= 0 : x > f.ascissa / 100)) v -= f.valore;
        return v;
    }
    if (tratto == "Des") {
        double v = c.CaricoGinocchioDx * (Ld / 100 - x);
        for (const Azione& f : forze(c))
            if (f.ascissa > L && f.ascissa <= L + Ld && x <= (f.ascissa - L) / 100) v += f.valore;
        return v;
    }
    if (tratto == "Incas") {
        double vq = 0, mq = 0;
        carico_fino_a(tratti_incastro(c), c.FiloInternoSx / 100, x, vq, mq);
        double v = s.ReazioneIncastroSx - vq;
        for (const Azione& f : forze(c))
            if (in_incastro(c, f.ascissa, true) && x > f.ascissa / 100) v -= f.valore;
        return v;
    }
    return 0;
}

double MomentoX(const ScalaGCalcolo& c, const SchemiScalaG& s, std::string_view tratto, double x) {
    const double Ls = c.LuceSbalzoSx, L = c.LuceComplessiva, Ld = c.LuceSbalzoDx;
    if (tratto == "Sin") {
        double m = -c.CaricoGinocchioSx * x * x / 2;
        for (const Azione& f : forze(c)) {
            const double xf = (Ls + f.ascissa) / 100;
            if (f.ascissa >= -Ls && f.ascissa < 0 && x > xf) m -= f.valore * (x - xf);
        }
        for (const Azione& k : coppie(c))
            if (k.ascissa >= -Ls && k.ascissa < 0 && x > (Ls + k.ascissa) / 100) m += k.valore;
        return m;
    }
    if (tratto == "Cam") {
        double vq = 0, mq = 0;
        carico_fino_a(tratti_campata(c), 0, x, vq, mq);
        double m = s.MomentoAppoggioSx + (s.ReazioneSx + TaglioX(c, s, "Sin", Ls / 100)) * x - mq;
        for (const Azione& f : forze(c))
            if (f.ascissa >= 0 && f.ascissa < L && x >= f.ascissa / 100) m -= f.valore * (x - f.ascissa / 100);
        for (const Azione& k : coppie(c))
            if (k.ascissa > 0 && k.ascissa < L && x > k.ascissa / 100) m += k.valore;
        return m;
    }
    if (tratto == "Des") {
        const double resto = Ld / 100 - x;
        double m = -c.CaricoGinocchioDx * resto * resto / 2;
        for (const Azione& f : forze(c)) {
            const double xf = (f.ascissa - L) / 100;
            if (f.ascissa > L && f.ascissa <= L + Ld && x < xf) m -= f.valore * (xf - x);
        }
        for (const Azione& k : coppie(c))
            if (k.ascissa > L && k.ascissa <= L + Ld && x <= (k.ascissa - L) / 100) m -= k.valore;
        return m;
    }
    if (tratto == "Incas") {
        const double fs = c.FiloInternoSx / 100;
        double vq = 0, mq = 0;
        carico_fino_a(tratti_incastro(c), fs, x, vq, mq);
        double m = -s.MomentoIncastroSx + s.ReazioneIncastroSx * (x - fs) - mq;
        for (const Azione& f : forze(c))
            if (in_incastro(c, f.ascissa, true) && x >= f.ascissa / 100) m -= f.valore * (x - f.ascissa / 100);
        for (const Azione& k : coppie(c))
            if (in_incastro(c, k.ascissa, false) && x > k.ascissa / 100) m += k.valore;
        return m;
    }
    return 0;
}

namespace {

int cm(double v) { return static_cast<int>(std::lround(v)); }

bool a_indice(double posizione, int i) { return std::fabs(posizione - i) < 1e-9; }

struct Corsa {
    bool primo = true;
    double max = 0, amax = 0, min = 0, amin = 0;
};

// Folds one stretch into the running extremes: its largest and smallest sample (first index on
// ties), a record beyond them in their place, then strictly beyond the running ones.
void piega(Corsa& k, const std::vector<double>& v, double (*ascissa)(int, const ScalaGCalcolo&),
           const ScalaGCalcolo& c, bool sin, const std::array<std::pair<const DopoAzioneScalaG*, double>, 4>& rec,
           char lettera) {
    int imax = 0, imin = 0;
    const double vmax = MaxVettore(v, 0, imax).value_or(0);
    const double vmin = MinVettore(v, 0, imin).value_or(0);
    double mx = vmax, amx = ascissa(imax, c), mn = vmin, amn = ascissa(imin, c);
    bool amx_valida = !sin || imax > 0;
    for (const auto& [r, a] : rec) {
        if (r == nullptr || r->Tratto.size() != 1 || r->Tratto[0] != lettera) continue;
        if (r->Valore > mx) {
            mx = r->Valore;
            amx = a;
            amx_valida = true;
        }
        if (r->Valore < mn) {
            mn = r->Valore;
            amn = a;
        }
    }
    if (k.primo) {
        k.primo = false;
        k.max = mx;
        if (amx_valida) k.amax = amx;
        k.min = mn;
        k.amin = amn;
        return;
    }
    if (mx > k.max) {
        k.max = mx;
        k.amax = amx;
    }
    if (mn < k.min) {
        k.min = mn;
        k.amin = amn;
    }
}

}  // namespace

void CampionaScalaG(RisultatiScalaG& r) {
    const ScalaGCalcolo& c = r.Calcolo;
    const SchemiScalaG& s = r.Schemi;
    const double L = c.LuceComplessiva, Ls = c.LuceSbalzoSx, Ld = c.LuceSbalzoDx;
    const auto dim = [](double v) { return static_cast<std::size_t>(std::max(0, cm(v)) + 1); };
    for (auto* v : {&r.MomentoSin, &r.TaglioSin}) v->assign(dim(c.LuceSbalzoSxCasella), 0.0);
    for (auto* v : {&r.MomentoCam, &r.TaglioCam, &r.MomentoIncas, &r.TaglioIncas}) v->assign(dim(L), 0.0);
    for (auto* v : {&r.MomentoDes, &r.TaglioDes}) v->assign(dim(c.LuceSbalzoDxCasella), 0.0);
    r.DopoF1 = r.DopoF2 = r.DopoM1 = r.DopoM2 = {};
    r.AscissaTaglioMaxPos = 0;
    r.AscissaMomentoMaxPos = 0;

    const int nS = cm(Ls), nL = cm(L), nD = cm(Ld);
    // The fixed-end samples lie on the whole centimetres inside each face.
    const int i0 = static_cast<int>(std::ceil(c.FiloInternoSx - 1e-9));
    const int i1 = static_cast<int>(std::floor(L - c.FiloInternoDx + 1e-9));

    const std::array<std::pair<DopoAzioneScalaG*, Azione>, 2> rf{{{&r.DopoF1, {c.Azioni.ForzaF1, c.AscissaF1}},
                                                                  {&r.DopoF2, {c.Azioni.ForzaF2, c.AscissaF2}}}};
    const std::array<std::pair<DopoAzioneScalaG*, Azione>, 2> rm{{{&r.DopoM1, {c.Azioni.MomentoM1, c.AscissaM1}},
                                                                  {&r.DopoM2, {c.Azioni.MomentoM2, c.AscissaM2}}}};

    // Lengths not in whole centimetres: the last sample of each stretch stands for its end (the
    // left support, the right support, the right tip), not for a point short of it or past it.
    for (int i = 0; i <= nS; ++i) {
        const double x = i == nS ? Ls / 100 : i / 100.0;
        r.TaglioSin[i] = TaglioX(c, s, "Sin", x);
        r.MomentoSin[i] = MomentoX(c, s, "Sin", x);
        for (auto& [d, f] : rf)
            if (f.ascissa >= -Ls && f.ascissa < 0 && a_indice(Ls + f.ascissa, i)) *d = {"S", r.TaglioSin[i] - f.valore};
        for (auto& [d, m] : rm)
            if (m.ascissa >= -Ls && m.ascissa <= 0 && a_indice(Ls + m.ascissa, i)) *d = {"S", r.MomentoSin[i] + m.valore};
    }
    for (int i = 0; i <= nL; ++i) {
        const double x = i == nL ? L / 100 : i / 100.0;
        r.TaglioCam[i] = TaglioX(c, s, "Cam", x);
        r.MomentoCam[i] = MomentoX(c, s, "Cam", x);
        for (auto& [d, f] : rf)
            if (f.ascissa > 0 && f.ascissa < L && a_indice(f.ascissa, i)) *d = {"C", r.TaglioCam[i] - f.valore};
        for (auto& [d, m] : rm)
            if (m.ascissa != 0 && a_indice(m.ascissa, i)) *d = {"C", r.MomentoCam[i] + m.valore};
    }
    for (int i = 0; i <= nD; ++i) {
        const double x = i == nD ? Ld / 100 : i / 100.0;
        r.TaglioDes[i] = TaglioX(c, s, "Des", x);
        r.MomentoDes[i] = MomentoX(c, s, "Des", x);
        for (auto& [d, f] : rf)
            if (f.ascissa > L && f.ascissa <= L + Ld && a_indice(f.ascissa - L, i)) *d = {"D", r.TaglioDes[i] - f.valore};
        for (auto& [d, m] : rm)
            if (m.ascissa != L && m.ascissa > L && a_indice(m.ascissa - L, i)) *d = {"D", r.MomentoDes[i] + m.valore};
    }
    // The first and last fixed-end samples stand for the faces: with a face off the centimetre
    // the fixed-end moment there, and an action in the last centimetre before it, would be
    // missed.
    if (s.LuceNetta > 0)
        for (int i = std::max(i0, 0); i <= std::min(i1, nL); ++i) {
            const double x = i == i1 ? (L - c.FiloInternoDx) / 100 : i == i0 ? c.FiloInternoSx / 100 : i / 100.0;
            r.TaglioIncas[i] = TaglioX(c, s, "Incas", x);
            r.MomentoIncas[i] = MomentoX(c, s, "Incas", x);
        }

    const auto a_sin = [](int i, const ScalaGCalcolo& k) { return i - k.LuceSbalzoSx; };
    const auto a_cam = [](int i, const ScalaGCalcolo&) { return static_cast<double>(i); };
    const auto a_des = [](int i, const ScalaGCalcolo& k) { return k.LuceComplessiva + i; };
    const std::array<std::pair<const DopoAzioneScalaG*, double>, 4> taglio{
        {{&r.DopoF1, c.AscissaF1}, {&r.DopoF2, c.AscissaF2}, {nullptr, 0}, {nullptr, 0}}};
    const std::array<std::pair<const DopoAzioneScalaG*, double>, 4> momento{
        {{&r.DopoM1, c.AscissaM1}, {&r.DopoM2, c.AscissaM2}, {nullptr, 0}, {nullptr, 0}}};
    // The fixed-end scheme's values just past its point actions (on a whole centimetre, as the
    // hinged scheme's records): its samples hold the value before each, and the jump of a couple
    // would otherwise be seen only a centimetre later.
    std::array<DopoAzioneScalaG, 4> dopo_incas{};
    if (s.LuceNetta > 0)
        for (std::size_t k = 0; k < 2; ++k) {
            const Azione f = rf[k].second, m = rm[k].second;
            if (f.valore != 0 && in_incastro(c, f.ascissa, true) && a_indice(f.ascissa, cm(f.ascissa)))
                dopo_incas[k] = {"I", TaglioX(c, s, "Incas", f.ascissa / 100) - f.valore};
            if (m.valore != 0 && in_incastro(c, m.ascissa, false) && a_indice(m.ascissa, cm(m.ascissa)))
                dopo_incas[2 + k] = {"I", MomentoX(c, s, "Incas", m.ascissa / 100) + m.valore};
        }
    const std::array<std::pair<const DopoAzioneScalaG*, double>, 4> taglio_incas{
        {{&dopo_incas[0], c.AscissaF1}, {&dopo_incas[1], c.AscissaF2}, {nullptr, 0}, {nullptr, 0}}};
    const std::array<std::pair<const DopoAzioneScalaG*, double>, 4> momento_incas{
        {{&dopo_incas[2], c.AscissaM1}, {&dopo_incas[3], c.AscissaM2}, {nullptr, 0}, {nullptr, 0}}};
    Corsa kv, km;
    piega(kv, r.TaglioSin, a_sin, c, true, taglio, 'S');
    piega(kv, r.TaglioCam, a_cam, c, false, taglio, 'C');
    piega(kv, r.TaglioDes, a_des, c, false, taglio, 'D');
    piega(kv, r.TaglioIncas, a_cam, c, false, taglio_incas, 'I');
    piega(km, r.MomentoSin, a_sin, c, true, momento, 'S');
    piega(km, r.MomentoCam, a_cam, c, false, momento, 'C');
    piega(km, r.MomentoDes, a_des, c, false, momento, 'D');
    piega(km, r.MomentoIncas, a_cam, c, false, momento_incas, 'I');
    r.TaglioMaxPos = kv.max;
    r.AscissaTaglioMaxPos = kv.amax;
    r.TaglioMaxNeg = kv.min;
    r.AscissaTaglioMaxNeg = kv.amin;
    r.MomentoMaxPos = km.max;
    r.AscissaMomentoMaxPos = km.amax;
    r.MomentoMaxNeg = km.min;
    r.AscissaMomentoMaxNeg = km.amin;
}

}  // namespace dunor
