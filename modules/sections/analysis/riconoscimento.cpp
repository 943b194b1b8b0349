#include "modules/sections/analysis/riconoscimento.h"

#include <cmath>
#include <vector>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

// A vertex a hair off the axis is on it: its two distances must read alike, sign and all.
std::string Testo4(double v) {
    std::string t = rt::format_number(v, "0.0000");
    if (!t.empty() && t[0] == '-' && t.find_first_not_of("-0.,") == std::string::npos) t.erase(0, 1);
    return t;
}

}  // namespace

EsitoRiconoscimento RiconoscimentoSezione(const DatiRiconoscimento& d) {
    EsitoRiconoscimento r;
    r.TipoSezione = d.TipoSezione;
    r.BaseSup = d.BaseSup;
    r.BaseInf = d.BaseInf;
    r.Altezza = d.Altezza;
    r.SpessoreAlaT = d.SpessoreAlaT;
    r.Profilato = d.Profilato;
    ProfiloAcciaio& p = r.Profilato;
    const auto& v = d.poligono;
    const int n = static_cast<int>(v.size());
    auto X = [&](int i) { return v[((i % n) + n) % n].x; };
    auto Y = [&](int i) { return v[((i % n) + n) % n].y; };

    // 1. symmetry: every vertex has its mirror about x = c, compared as four-decimal texts; a
    // vertex on the axis is its own mirror (a circle's top and bottom vertices)
    const double c = d.XBaricentroSez;
    std::vector<std::string> destra(n), quota(n);
    for (int j = 0; j < n; ++j) destra[j] = Testo4(X(j) - c), quota[j] = Testo4(Y(j));
    bool simmetrica = n > 0;
    for (int i = 0; i < n && simmetrica; ++i) {
        const std::string specchio = Testo4(c - X(i));
        bool trovato = false;
        for (int j = 0; j < n && !trovato; ++j) trovato = destra[j] == specchio && quota[j] == quota[i];
        simmetrica = trovato;
    }
    r.SezioneSimmetrica = simmetrica;
    if (r.TipoSezione == "scatolare") r.SezioneSimmetrica = true;

    // 2. top and bottom vertices, in index order
    std::vector<int> alti, bassi;
    if (n > 0) {
        double ymax = v[0].y, ymin = v[0].y;
        for (const auto& q : v) { ymax = std::max(ymax, q.y); ymin = std::min(ymin, q.y); }
        for (int i = 0; i < n; ++i) {
            if (v[i].y == ymax) alti.push_back(i);
            if (v[i].y == ymin) bassi.push_back(i);
        }
    }

    // 3.
    if (r.TipoSezione.empty()) r.TipoSezione = "generica";
    if (r.TipoSezione == "generica") ImpostaNomeProfilo(p, "generica");

    // 4. only symmetric outlines; a shape with a single top or bottom vertex where two are
    // needed (a rhombus) is left unrecognised
    if (r.SezioneSimmetrica && n == 3) {
        if (bassi.size() == 2) {
            r.TipoSezione = "triangolare";
            ImpostaNomeProfilo(p, "poligonale");
            r.BaseInf = std::abs(X(bassi[1]) - X(bassi[0]));
            r.BaseSup = 0;
            r.SpessoreAlaT = 0;
        } else if (alti.size() == 2) {
            r.TipoSezione = "triangolare";
            ImpostaNomeProfilo(p, "poligonale");
            r.BaseInf = 0;
            r.BaseSup = std::abs(X(alti[1]) - X(alti[0]));
            r.SpessoreAlaT = 0;
        }
    } else if (r.SezioneSimmetrica && n == 4 && alti.size() == 2 && bassi.size() == 2) {
        r.TipoSezione = "rettangolare";
        ImpostaNomeProfilo(p, "rettangolare");
        r.BaseInf = std::abs(X(bassi[1]) - X(bassi[0]));
        r.BaseSup = std::abs(X(alti[1]) - X(alti[0]));
        r.SpessoreAlaT = 0;
        r.TagSezTipo = rt::number_text(r.BaseSup) + "," + rt::number_text(r.Altezza) + ",";
        p.SpessoreAla = 0;
        p.SpessoreAnima = p.Base = static_cast<float>(r.BaseSup);
        p.Altezza = static_cast<float>(r.Altezza);
        const double b = p.Base, h = p.Altezza;
        p.ModuloPlasticoY = b * h * h / 4;
        p.ModuloPlasticoZ = h * b * b / 4;
    } else if (r.SezioneSimmetrica && n == 8 && alti.size() == 2 && bassi.size() == 2) {
        r.BaseInf = std::abs(X(bassi[1]) - X(bassi[0]));
        r.BaseSup = std::abs(X(alti[1]) - X(alti[0]));
        r.Altezza = std::abs(Y(bassi[1]) - Y(alti[0]));
        // The top edge runs from its left to its right vertex on a clockwise outline: start at
        // the one followed by the other, wherever the numbering begins.
        int t = -1, t2 = -1;
        if ((alti[0] + 1) % n == alti[1]) { t = alti[0]; t2 = alti[1]; }
        else if ((alti[1] + 1) % n == alti[0]) { t = alti[1]; t2 = alti[0]; }
        if (t >= 0 && r.BaseSup != r.BaseInf) {
            double w1 = 0, w2 = 0;
            if (r.BaseSup > r.BaseInf) {
                w1 = X(t + 3) - X(t - 2);
                w2 = X(t + 4) - X(t - 3);
            } else {
                w1 = X(t + 1) - X(t);
                w2 = X(t + 2) - X(t - 1);
            }
            p.SpessoreAnima = static_cast<float>(w1);
            // at four decimals: the single-precision web against the double
            if (Testo4(p.SpessoreAnima) == Testo4(w2)) {
                const bool dritta = r.BaseSup > r.BaseInf;
                const double h = r.Altezza;
                double B = 0, tw = 0;
                if (dritta) {
                    r.TipoSezione = "a T";
                    r.SpessoreAlaT = std::abs(Y(t2 + 1) - Y(t2));
                    B = r.BaseSup;
                    tw = r.BaseInf;
                } else {
                    r.TipoSezione = "a T rovescia";
                    r.SpessoreAlaT = h - std::abs(Y(t2 + 1) - Y(t2));
                    B = r.BaseInf;
                    tw = r.BaseSup;
                }
                const double tf = r.SpessoreAlaT;
                ImpostaNomeProfilo(p, "T");
                r.TagSezTipo = rt::number_text(B) + "," + rt::number_text(h) + "," + rt::number_text(tf) + "," +
                               rt::number_text(tw) + ",";
                p.SpessoreAla = static_cast<float>(tf);
                p.SpessoreAnima = static_cast<float>(tw);
                p.Base = static_cast<float>(B);
                p.Altezza = static_cast<float>(h);
                const float Af = static_cast<float>(B * tf);
                const float Aw = static_cast<float>(tw * (h - tf));
                const double yw = (Aw * (h - tf) / 2 + Af * (h - tf / 2)) / (Af + Aw);
                PosBaricentroY(p) = dritta ? yw : h - yw;
                // Plastic modulus about the axis that halves the area, a depth `a` below the
                // flange's outer face.
                const double A = Af + Aw;
                if (Af >= A / 2) {
                    const double a = A / (2 * B);
                    p.ModuloPlasticoY = B * a * a / 2 + B * (tf - a) * (tf - a) / 2 + Aw * ((tf - a) + (h - tf) / 2);
                } else {
                    const double a = tf + (A / 2 - Af) / tw;
                    p.ModuloPlasticoY = Af * (a - tf / 2) + tw * (a - tf) * (a - tf) / 2 + tw * (h - a) * (h - a) / 2;
                }
                p.ModuloPlasticoZ = Af * B / 4 + Aw * tw / 4;
            }
        }
    }

    // 5. the shapes dialog pre-filled
    const std::string tipo = rt::trim(r.TipoSezione.substr(0, std::min<std::size_t>(11, r.TipoSezione.size())));
    auto testo = [](double x) { return rt::number_text(x); };
    auto testof = [](float x) { return rt::number_text(x); };
    if (tipo == "rettangolar") {
        r.txtSez[1] = testo(d.Base);
        r.txtSez[2] = testo(r.Altezza);
    } else if (tipo == "a doppio T") {
        ImpostaNomeProfilo(p, "a doppio T");
        r.txtSez[1] = testof(LarghezzaAlaSup(p));
        r.txtSez[2] = testof(p.Altezza);
        r.txtSez[3] = testof(p.SpessoreAlaSup);
        r.txtSez[4] = testof(p.SpessoreAnima);
        r.txtSez[5] = testof(LarghezzaAlaInf(p));
        r.txtSez[6] = testof(p.SpessoreAlaInf);
        r.chkSezSaldata = true;
        r.txtDimSaldatura = testof(p.RaggioRaccordo * 10);
    } else if (tipo == "Profilato I" || tipo == "Profilato H") {
        r.txtSez[1] = r.txtSez[5] = testof(p.Base);
        r.txtSez[3] = r.txtSez[6] = testof(p.SpessoreAla);
        r.txtSez[2] = testof(p.Altezza);
        r.txtSez[4] = testof(p.SpessoreAnima);
        r.chkSezSaldata = true;
        r.txtDimSaldatura = testof(p.RaggioRaccordo * 10);
    } else if (tipo == "Angolare a" || tipo == "a L" || tipo == "Profilato a" || tipo == "a U" ||
               tipo == "Profilato U" || tipo == "a T") {
        r.txtSez[1] = testof(p.Base);
        r.txtSez[2] = testof(p.Altezza);
        r.txtSez[3] = testof(p.SpessoreAla);
        r.txtSez[4] = testof(p.SpessoreAnima);
        if (tipo != "Angolare a" && tipo != "a L") {
            r.txtSez[5] = testof(p.Base);
            r.txtSez[6] = testof(p.SpessoreAla);
        }
    }

    // 6.
    p.AreaProfilo = d.Area;
    r.BarraStato = "Sezione " + r.TipoSezione;
    return r;
}

}  // namespace dunor::sez
