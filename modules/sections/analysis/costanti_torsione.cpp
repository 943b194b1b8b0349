#include "modules/sections/analysis/costanti_torsione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

bool Tra(const std::string& v, std::initializer_list<std::string_view> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Rolled I and H families; with the welded ones, the families whose catalogue record holds It
// and Iw.
constexpr std::array<std::string_view, 16> kLaminatiIH{"IPE", "IPN", "HEA", "HEB", "HEM", "HD", "HEAA", "HEX",
                                                       "HL", "HP", "IPEA", "IPEO", "IPEX", "HUB", "HUC", "HW"};
constexpr std::array<std::string_view, 7> kSaldatiIH{"ISE", "HSA", "HSE", "HSH", "HSL", "HSU", "HSD"};

template <size_t N>
bool In(const std::array<std::string_view, N>& a, const std::string& v) {
    return std::find(a.begin(), a.end(), v) != a.end();
}

void Angolare(CostantiTorsione& r, double b, double h, double tf, double tw) {
    double s, tmax;
    if (tf > tw) {
        s = b * tf * tf * tf + (h - tf) * tw * tw * tw;
        tmax = tf;
    } else {
        s = (b - tw) * tf * tf * tf + h * tw * tw * tw;
        tmax = tw;
    }
    r.InerziaTorsionale = s / 3;
    r.ModuloTorsionale = s / (3 * tmax);
    r.Ingobbamento = std::pow(tf * b, 3) / 144 + std::pow(h - tf / 2, 3) * std::pow(tw, 3) / 36;
}

void Canale(CostantiTorsione& r, double b, double h, double tf, double tw) {
    double s, tmax;
    if (tf > tw) {
        s = 2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw;
        tmax = tf;
    } else {
        s = 2 * (b - tw) * tf * tf * tf + h * tw * tw * tw;
        tmax = tw;
    }
    r.InerziaTorsionale = s / 3;
    r.ModuloTorsionale = s / (3 * tmax);
    const double b1 = b - tw / 2, h1 = h - tf;
    r.Ingobbamento = tf * b1 * b1 * b1 * h1 * h1 / 12 * (3 * b1 * tf + 2 * h1 * tw) / (6 * b1 * tf + h1 * tw);
}

}  // namespace

std::optional<double> TauDaModuloTorsionale(double T, double Wt) {
    if (!(Wt > 0) || !std::isfinite(Wt)) return std::nullopt;
    return 100 * std::abs(T) / Wt;
}

CostantiTorsione GeoTorsione(const DatiCostantiTorsione& d) {
    CostantiTorsione r;
    const std::string chiave = Trim(std::string_view(d.TipoSezione).substr(0, std::min<size_t>(12, d.TipoSezione.size())));
    const ProfiloAcciaio& p = d.Profilato;
    const std::string nome = NomeProfilo(p);
    const double h = p.Altezza, b = p.Base, tf = p.SpessoreAla, tw = p.SpessoreAnima, rr = p.RaggioRaccordo;
    const bool catalogo = !d.ChiaveProfilo.empty() && chiave.rfind("Profilato", 0) == 0;
    r.AggiornaProfilo = true;

    if (catalogo && (In(kLaminatiIH, nome) || In(kSaldatiIH, nome)) && p.CostanteTorsione > 0) {
        // The catalogue's own constants, tapered flanges and fillets included.
        const double tmax = std::max({static_cast<double>(tf), static_cast<double>(tw),
                                      static_cast<double>(p.SpessoreAlaSup), static_cast<double>(p.SpessoreAlaInf)});
        r.regola = "catalogo";
        r.InerziaTorsionale = p.CostanteTorsione;
        r.ModuloTorsionale = tmax > 0 ? p.CostanteTorsione / tmax : 0;
        r.Ingobbamento = p.CostanteIngobbamento;
        r.valida = tmax > 0;
    } else if (chiave == "Profilato IP" || chiave == "Profilato HE" || (catalogo && In(kLaminatiIH, nome))) {
        r.regola = "laminato";
        if (tf != 0 && rr > 0) {
            const double D = ((rr + tw / 2) * (rr + tw / 2) + (rr + tf) * (rr + tf) - rr * rr) / (2 * rr + tf);
            r.InerziaTorsionale = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) / 3 * tw * tw * tw +
                                  2 * (tw / tf) * (0.145 + 0.1 * rr / tf) * std::pow(D, 4);
        } else if (tf != 0) {
            r.InerziaTorsionale = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) / 3 * tw * tw * tw;
        } else {
            r.valida = false;
        }
        r.ModuloTorsionale = r.InerziaTorsionale / std::max(tf, tw);
        r.Ingobbamento = tf * b * b * b * (h - tf) * (h - tf) / 24;
    } else if (catalogo && Tra(nome, {"U", "UPN", "UAP"})) {
        r.regola = "canale";
        Canale(r, b, h, tf, tw);
    } else if (chiave == "a doppio T") {
        r.regola = "doppio T saldato";
        const double tf1 = p.SpessoreAlaSup, tf2 = p.SpessoreAlaInf, b1 = BaseSup(p), b2 = BaseInf(p);
        double s, tmax;
        if (tf1 > tf2 && tf2 > tw) {
            s = (h - tf1) * std::pow(tw, 3) + b1 * std::pow(tf1, 3) + (b2 - tw) * std::pow(tf2, 3);
            tmax = tf1;
        } else if (tf1 > tw && tw > tf2) {
            s = (h - tf1 - tf2) * std::pow(tw, 3) + b1 * std::pow(tf1, 3) + b2 * std::pow(tf2, 3);
            tmax = tf1;
        } else if (tf2 > tf1 && tf1 > tw) {
            s = (h - tf1 - tf2) * std::pow(tw, 3) + b1 * std::pow(tf1, 3) + b2 * std::pow(tf2, 3);
            tmax = tf2;
        } else if (tf2 > tw && tw > tf1) {
            s = (h - tf2) * std::pow(tw, 3) + (b1 - tw) * std::pow(tf1, 3) + b2 * std::pow(tf2, 3);
            tmax = tf2;
        } else {
            s = h * std::pow(tw, 3) + (b1 - tw) * std::pow(tf1, 3) + (b2 - tw) * std::pow(tf2, 3);
            tmax = tw;
        }
        r.InerziaTorsionale = s / 3;
        r.ModuloTorsionale = s / (3 * tmax);
        r.Ingobbamento = tf1 * tf2 * std::pow(h - tf1 / 2 - tf2 / 2, 2) * std::pow(b1, 3) * std::pow(b2, 3) /
                         (12 * (tf1 * std::pow(b1, 3) + tf2 * std::pow(b2, 3)));
    } else if (chiave == "Angolare a l" || chiave == "a L") {
        r.regola = "angolare";
        Angolare(r, b, h, tf, tw);
    } else if (Tra(chiave, {"Profilato a", "a T rovescia", "a T", "a C"}) && nome.find('T') != std::string::npos) {
        r.regola = "T";
        Angolare(r, b, h, tf, tw);
    } else if (Tra(chiave, {"Profilato a", "a T rovescia", "a T", "a C"}) && nome.find('C') != std::string::npos) {
        r.regola = "canale";
        Canale(r, b, h, tf, tw);
    } else if (Tra(chiave, {"scatolare", "Scat Rett", "Scat Quad", "scatolare as", "Profilato ca"})) {
        if (nome == "scatolare asimm") {
            r.regola = "scatolare asimmetrico";
            const double ts = p.SpessoreAlaSup, ti = p.SpessoreAlaInf, sl = SpessoreAnimaSin(p), sd = SpessoreAnimaDes(p);
            const double bm = b - sl / 2 - sd / 2, hm = h - ts / 2 - ti / 2;
            r.InerziaTorsionale = 4 * bm * bm * hm * hm / (bm * (1 / ti + 1 / ts) + hm * (1 / sl + 1 / sd));
            r.ModuloTorsionale = 2 * bm * hm * std::min({ts, ti, sl, sd});
        } else {
            // Bredt: the largest stress is in the thinner wall.
            r.regola = "scatolare";
            r.InerziaTorsionale = 2 * (b - tw) * (b - tw) * (h - tf) * (h - tf) / ((b - tw) / tf + (h - tf) / tw);
            r.ModuloTorsionale = 2 * std::min(tf, tw) * (b - tw) * (h - tf);
        }
    } else if (Tra(chiave, {"Tubi", "anulare", "Profilato Tu"})) {
        r.regola = "tubo";
        const double R = rr, ri = RaggioBordo(p);
        r.InerziaTorsionale = kPi / 2 * (std::pow(R, 4) - std::pow(ri, 4));
        r.ModuloTorsionale = r.InerziaTorsionale / R;
    } else if (chiave == "anulare asim") {
        r.regola = "anulare eccentrico";
        const double R = rr, ri = RaggioBordo(p), ts = d.SpessoreTorsione;
        r.InerziaTorsionale = kPi / 2 * R * (R + ri) * (R + ri) * ts;
        r.ModuloTorsionale = kPi / 2 * (R + ri) * (R + ri) * ts;
    } else if (chiave == "poligonale" || chiave == "poligonale c") {
        r.regola = "poligono";
        const double R = rr, ri = RaggioBordo(p), t = tw, a = b;
        const int n = NumLati(p);
        if (!(R - ri > 0)) {
            switch (n) {
            case 3: r.InerziaTorsionale = std::pow(a, 4) / 46.2; r.ModuloTorsionale = std::pow(a, 3) / 20; break;
            case 4: r.InerziaTorsionale = std::pow(a, 4) / 7.1; r.ModuloTorsionale = 5.0 / 24 * std::pow(a, 3); break;
            case 6: r.InerziaTorsionale = 1.037 * std::pow(a, 4); r.ModuloTorsionale = std::pow(a, 3) / 1.024; break;
            case 8: r.InerziaTorsionale = 3.66 * std::pow(a, 4); r.ModuloTorsionale = 2.599 * std::pow(a, 3); break;
            default: r.TipoTorsione = "NonDefinite";
            }
        } else {
            if (t / R > 0.25 && a / t < 8) r.TipoTorsione = "NO_SezioniSottili";
            const double am = n * std::pow((R + ri) / 2, 2) * std::tan(kPi / n);
            const double pm = n * (R + ri) * std::tan(kPi / n);
            r.ModuloTorsionale = 2 * am * t;
            r.InerziaTorsionale = 4 * am * am * t / pm;
        }
    } else if (chiave == "circolare") {
        r.regola = "cerchio";
        r.InerziaTorsionale = kPi / 2 * std::pow(rr, 4);
        r.ModuloTorsionale = kPi / 2 * std::pow(rr, 3);
    } else if (chiave == "rettangolare") {
        r.regola = "rettangolo";
        const double a = d.Base > d.Altezza ? d.Base : d.Altezza, t = d.Base > d.Altezza ? d.Altezza : d.Base;
        r.InerziaTorsionale = a * t * t * t / (3 + 4.1 * std::pow(t / a, 1.5));
        r.ModuloTorsionale = a * t * t / (3 + 1.8 * t / a);
    } else if (chiave == "generica") {
        r.regola = "generica";
        r.TipoTorsione = "NonDefinite";
        const Contorno& c = d.contorno;
        const int n = static_cast<int>(c.size());
        double per = 0;
        for (int i = 0; i < n; ++i) per += std::hypot(c[(i + 1) % n].x - c[i].x, c[(i + 1) % n].y - c[i].y);
        const double tef = d.Area / per;
        r.ArretramentoVertice.assign(n, 0);
        double somma_arr = 0, somma_m = 0;
        for (int i = 0; i < n; ++i) {
            const double ap = Azimut(c[i], c[(i + n - 1) % n]).value_or(0), as = Azimut(c[i], c[(i + 1) % n]).value_or(0);
            const double tg = std::tan((ap - as) * kPi / 180 / 2);
            if (tg > 0) {
                r.ArretramentoVertice[i] = tef / tg;
                somma_arr += tef / tg;
                somma_m += tef / 2 / tg;
            }
        }
        r.PerimetroInterno = per - 2 * somma_arr;
        const double pm = per - 2 * somma_m;
        const double am = d.Area - (tef / 2 * somma_m + tef / 2 * pm);
        r.ModuloTorsionale = 2 * tef * am;
        r.InerziaTorsionale = 4 * am * am * tef / r.PerimetroInterno;
        if (!(r.PerimetroInterno > 0) || !(am > 0) || !(n >= 3)) r.valida = false;
    } else {
        // No formula for this shape (other catalogue families, triangles, rails, sheets).
        r.regola = "";
        r.TipoTorsione = "NonDefinite";
        r.AggiornaProfilo = false;
        return r;
    }
    for (double v : {r.InerziaTorsionale, r.ModuloTorsionale, r.Ingobbamento})
        if (!std::isfinite(v) || v < 0) r.valida = false;
    if (!r.valida) {
        CostantiTorsione v;
        v.valida = false;
        v.regola = r.regola;
        v.TipoTorsione = r.TipoTorsione;
        v.AggiornaProfilo = false;
        return v;
    }
    return r;
}

}  // namespace dunor::sez
