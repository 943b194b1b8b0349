#include "common/outlines/sezioni_tipo.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

void Arrotonda(Contorno& c) {
    for (auto& p : c) {
        p.x = rt::round_decimal(p.x, 6);
        p.y = rt::round_decimal(p.y, 6);
    }
}

double RaggioSaldatura(const DatiSezioneTipo& d) { return rt::round_decimal(d.saldatura_mm, 2) / 10; }

std::string Positiva(double v, std::string_view nome) {
    if (v > 0) return {};
    return "La dimensione " + std::string(nome) + " deve essere maggiore di zero.";
}

}  // namespace

std::string_view DidascaliaSezioneTipo(int indice) {
    static constexpr std::array<std::string_view, 13> kDidascalie = {
        "", "Sez. Rettangolare", "Sezione a T", "Sez. a T Rovescia", "Sezione a I", "Sezione a L",
        "Sezione a C", "Sez. Circolare", "Sez. Anulare", "Sez. Anulare Asimmetrica",
        "Sez. Scatolare", "Sez. Scatolare Asimmetrica", "Sez. Poligonale"};
    return indice >= 1 && indice <= 12 ? kDidascalie[indice] : "";
}

int LatiPoligono(double n) {
    const long lati = std::lround(n);
    return lati < 3 ? 3 : static_cast<int>(std::min(lati, 10000L));
}

Contorno ContornoSezioneTipo(const DatiSezioneTipo& d) {
    const auto& m = d.dim;
    const double b = m[1], h = m[2], tf = m[3], tw = m[4];
    const int N = d.segmenti_cerchio;
    Contorno c;
    switch (d.indice) {
    case kRettangolare:
        c = {{0, 0}, {0, h}, {b, h}, {b, 0}};
        break;
    case kT:
        c = {{0, h}, {b, h}, {b, h - tf}, {(b + tw) / 2, h - tf}, {(b + tw) / 2, 0},
             {(b - tw) / 2, 0}, {(b - tw) / 2, h - tf}, {0, h - tf}};
        break;
    case kTRovescia:
        c = {{0, 0}, {b, 0}, {b, tf}, {(b + tw) / 2, tf}, {(b + tw) / 2, h}, {(b - tw) / 2, h},
             {(b - tw) / 2, tf}, {0, tf}};
        break;
    case kI: {
        const double bs = m[1], ts = m[3], bi = m[5], ti = m[6];
        const double W = std::max(bs, bi);
        if (!d.saldata) {
            c = {{(W - bi) / 2, 0}, {(W + bi) / 2, 0}, {(W + bi) / 2, ti}, {(W + tw) / 2, ti},
                 {(W + tw) / 2, h - ts}, {(W + bs) / 2, h - ts}, {(W + bs) / 2, h},
                 {(W - bs) / 2, h}, {(W - bs) / 2, h - ts}, {(W - tw) / 2, h - ts},
                 {(W - tw) / 2, ti}, {(W - bi) / 2, ti}};
        } else {
            const double r = RaggioSaldatura(d);
            c = {{(W - bi) / 2, 0}, {(W + bi) / 2, 0}, {(W + bi) / 2, ti},
                 {(W + tw) / 2 + r, ti}, {(W + tw) / 2, ti + r}, {(W + tw) / 2, h - ts - r},
                 {(W + tw) / 2 + r, h - ts}, {(W + bs) / 2, h - ts}, {(W + bs) / 2, h},
                 {(W - bs) / 2, h}, {(W - bs) / 2, h - ts}, {(W - tw) / 2 - r, h - ts},
                 {(W - tw) / 2, h - ts - r}, {(W - tw) / 2, ti + r}, {(W - tw) / 2 - r, ti},
                 {(W - bi) / 2, ti}};
        }
        break;
    }
    case kL: {
        const double ta = m[3], tv = m[4];
        c = {{0, 0}, {b, 0}, {b, ta}, {tv, ta}, {tv, h}, {0, h}};
        break;
    }
    case kC:
        c = {{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}};
        break;
    case kCircolare: {
        const double R = m[5];
        for (int k = 1; k <= N; ++k) c.push_back({R * std::cos(2 * kPi * k / N), R * std::sin(2 * kPi * k / N)});
        break;
    }
    case kAnulare: {
        const double R = m[5], Ri = R - m[6];
        c.push_back({R, 0});
        for (int k = 2; k <= N + 1; ++k)
            c.push_back({R * std::cos(2 * kPi * (k - 1) / N), R * std::sin(2 * kPi * (k - 1) / N)});
        c.push_back({Ri, 0});
        for (int k = N + 3; k <= 2 * N + 2; ++k)
            c.push_back({Ri * std::cos(-2 * kPi * (k - N - 2) / N), Ri * std::sin(-2 * kPi * (k - N - 2) / N)});
        break;
    }
    case kAnulareAsimmetrica: {
        const double R = m[5], Ri = m[11], e = m[12];
        const bool tocca = e == R - Ri;
        const int esterni = tocca ? 66 : 67;
        for (int k = 1; k <= esterni; ++k)
            c.push_back({R * std::cos(2 * kPi * (k - 1) / 66), R * std::sin(2 * kPi * (k - 1) / 66)});
        if (tocca) {
            for (int k = 67; k <= 130; ++k) {
                const double f = -2 * kPi * (k - 67) / 64;
                c.push_back({e + Ri * std::cos(f), Ri * std::sin(f)});
            }
        } else {
            c.push_back({e + Ri, 0});
            for (int k = 69; k <= 132; ++k) {
                const double f = -2 * kPi * (k - 68) / 64;
                c.push_back({e + Ri * std::cos(f), Ri * std::sin(f)});
            }
        }
        break;
    }
    case kScatolare: {
        const double s = m[6];
        c = {{0, 0}, {0, h}, {b, h}, {b, 0}, {0, 0}, {s, s}, {b - s, s}, {b - s, h - s}, {s, h - s}, {s, s}};
        break;
    }
    case kScatolareAsimmetrica: {
        const double ss = m[7], si = m[8], sl = m[9], sd = m[10];
        c = {{0, 0}, {0, h}, {b, h}, {b, 0}, {0, 0}, {sl, si}, {b - sd, si}, {b - sd, h - ss}, {sl, h - ss}, {sl, si}};
        break;
    }
    case kPoligonale: {
        const double R = m[5], s = m[6];
        const int n = LatiPoligono(m[13]);
        const double Rc = R / std::cos(kPi / n);
        if (s <= 0) {
            for (int k = 1; k <= n; ++k) c.push_back({Rc * std::cos(2 * kPi * (k - 1) / n), Rc * std::sin(2 * kPi * (k - 1) / n)});
        } else {
            const double t0 = n == 4 ? kPi / 4 : 0;
            const double Ri = (R - s) / std::cos(kPi / n);
            for (int k = 1; k <= n + 1; ++k) {
                const double t = t0 + 2 * kPi * (k - 1) / n;
                c.push_back({Rc * std::cos(t), Rc * std::sin(t)});
            }
            for (int k = n + 2; k <= 2 * n + 2; ++k) {
                const double t = t0 - 2 * kPi * (k - n - 2) / n;
                c.push_back({Ri * std::cos(t), Ri * std::sin(t)});
            }
        }
        break;
    }
    default:
        break;
    }
    Arrotonda(c);
    return c;
}

std::optional<int> CasellaMancante(int indice, bool saldata, const std::array<std::string, 14>& testi) {
    std::vector<int> richieste;
    switch (indice) {
    case kRettangolare: richieste = {1, 2}; break;
    case kT: case kTRovescia: case kL: case kC: richieste = {1, 2, 3, 4}; break;
    case kI: richieste = saldata ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 3, 4}; break;
    case kCircolare: richieste = {5}; break;
    case kAnulare: richieste = {5, 6}; break;
    case kAnulareAsimmetrica: richieste = {5, 11}; break;
    case kScatolare: richieste = {1, 2, 6}; break;
    case kScatolareAsimmetrica: richieste = {1, 2, 7, 8, 9, 10}; break;
    case kPoligonale: richieste = {5, 13}; break;
    default: break;
    }
    std::optional<int> mancante;
    for (int i : richieste) {
        const bool vuota = rt::trim(testi[i]).empty();
        const bool zero = indice == kScatolare && i == 6 && rt::typed_number(rt::correct_separator(testi[i])) == 0;
        if (vuota || zero) mancante = i;
    }
    return mancante;
}

std::optional<std::string> ValidaSezioneTipo(const DatiSezioneTipo& d) {
    const auto& m = d.dim;
    std::string e;
    auto primo = [&](std::initializer_list<std::pair<double, std::string_view>> v) {
        for (const auto& [x, nome] : v)
            if (e.empty()) e = Positiva(x, nome);
    };
    auto regola = [&](bool errore, std::string testo) {
        if (e.empty() && errore) e = std::move(testo);
    };
    const double b = m[1], h = m[2], tf = m[3], tw = m[4];
    switch (d.indice) {
    case kRettangolare:
        primo({{b, "b"}, {h, "h"}});
        break;
    case kT:
    case kTRovescia:
        primo({{b, "b"}, {h, "h"}, {tf, "tf"}, {tw, "tw"}});
        regola(tw > b, "Lo spessore dell'anima tw non può superare la base b.");
        regola(tf >= h, "Lo spessore dell'ala tf deve essere minore dell'altezza h.");
        break;
    case kI: {
        const double bs = m[1], ts = m[3], bi = m[5], ti = m[6];
        primo({{bs, "bs"}, {h, "h"}, {ts, "ts"}, {tw, "tw"}, {bi, "bi"}, {ti, "ti"}});
        regola(ts + ti >= h, "Gli spessori delle ali ts + ti devono essere minori dell'altezza h.");
        regola(tw > bs, "Lo spessore dell'anima tw non può superare la larghezza dell'ala superiore bs.");
        regola(tw > bi, "Lo spessore dell'anima tw non può superare la larghezza dell'ala inferiore bi.");
        if (d.saldata) {
            const double r = RaggioSaldatura(d);
            regola(r < 0, "La dimensione della saldatura non può essere negativa.");
            regola(tw + 2 * r > std::min(bs, bi),
                   "La saldatura non può sporgere oltre le ali: tw + 2 volte la saldatura supera la larghezza dell'ala.");
            regola(ts + ti + 2 * r > h,
                   "La saldatura non può superare l'altezza dell'anima: ts + ti + 2 volte la saldatura supera l'altezza h.");
        }
        break;
    }
    case kL:
        primo({{b, "b"}, {h, "h"}, {tf, "ta"}, {tw, "tv"}});
        regola(tw >= b, "Lo spessore dell'ala verticale tv deve essere minore della base b.");
        regola(tf >= h, "Lo spessore dell'ala orizzontale ta deve essere minore dell'altezza h.");
        break;
    case kC:
        primo({{b, "b"}, {h, "h"}, {tf, "tf"}, {tw, "tw"}});
        regola(tw >= b, "Lo spessore dell'anima tw deve essere minore della base b.");
        regola(2 * tf >= h, "Due volte lo spessore delle ali tf deve essere minore dell'altezza h.");
        break;
    case kCircolare:
        primo({{m[5], "R"}});
        break;
    case kAnulare:
        primo({{m[5], "R"}, {m[6], "s"}});
        regola(m[6] >= m[5], "Lo spessore s deve essere minore del raggio R.");
        break;
    case kAnulareAsimmetrica: {
        const double R = m[5], Ri = m[11], ecc = m[12];
        primo({{R, "R"}, {Ri, "Ri"}});
        regola(ecc < 0, "L'eccentricità e non può essere negativa.");
        regola(ecc != R - Ri && Ri + ecc >= R,
               "Il foro esce dalla sezione: Ri + e deve essere minore del raggio R.");
        break;
    }
    case kScatolare:
        primo({{b, "b"}, {h, "h"}, {m[6], "s"}});
        regola(2 * m[6] >= b, "Due volte lo spessore s deve essere minore della base b.");
        regola(2 * m[6] >= h, "Due volte lo spessore s deve essere minore dell'altezza h.");
        break;
    case kScatolareAsimmetrica:
        primo({{b, "b"}, {h, "h"}, {m[7], "ss"}, {m[8], "si"}, {m[9], "sl"}, {m[10], "sd"}});
        regola(m[9] + m[10] >= b, "Gli spessori laterali sl + sd devono essere minori della base b.");
        regola(m[7] + m[8] >= h, "Gli spessori ss + si devono essere minori dell'altezza h.");
        break;
    case kPoligonale:
        primo({{m[5], "R"}});
        regola(m[6] < 0, "Lo spessore s non può essere negativo.");
        regola(m[6] >= m[5], "Lo spessore s deve essere minore dell'apotema R.");
        break;
    default:
        regola(true, "Scegliere una sezione tipo.");
    }
    if (e.empty()) return std::nullopt;
    return e;
}

SezioneTipoAssunta AssumiSezioneTipo(const DatiSezioneTipo& d, const ProfiloAcciaio& precedente) {
    SezioneTipoAssunta r;
    r.Profilato = precedente;
    ProfiloAcciaio& p = r.Profilato;
    const auto& m = d.dim;
    const double b = m[1], h = m[2], tf = m[3], tw = m[4];
    const Contorno locale = ContornoSezioneTipo(d);
    double tx = 0, ty = 0;
    std::string nome;
    std::optional<double> torsione = 0.0;
    auto plastici = [&] {
        p.ModuloPlasticoY = ModuloPlasticoEquiarea(locale, true).modulo;
        p.ModuloPlasticoZ = ModuloPlasticoEquiarea(locale, false).modulo;
    };
    auto f = [](double v) { return static_cast<float>(v); };
    switch (d.indice) {
    case kRettangolare:
        r.TipoSezione = nome = "rettangolare";
        tx = b / 2; ty = h / 2;
        p.SpessoreAla = 0; p.SpessoreAnima = f(b); p.Base = f(b); p.Altezza = f(h); p.RaggioRaccordo = 0;
        p.AreaProfilo = b * h;
        p.ModuloPlasticoY = b * h * h / 4;
        p.ModuloPlasticoZ = h * b * b / 4;
        break;
    case kT:
    case kTRovescia:
        r.TipoSezione = nome = d.indice == kT ? "a T" : "a T rovescia";
        tx = b / 2;
        p.SpessoreAla = f(tf); p.SpessoreAnima = f(tw); p.Base = f(b); p.Altezza = f(h); p.RaggioRaccordo = 0;
        p.AreaProfilo = h * tw + (b - tw) * tf;
        plastici();
        break;
    case kI: {
        const double bs = m[1], ts = m[3], bi = m[5], ti = m[6];
        r.TipoSezione = nome = "a doppio T";
        LarghezzaAlaSup(p) = f(bs); LarghezzaAlaInf(p) = f(bi);
        p.SpessoreAlaSup = f(ts); p.SpessoreAlaInf = f(ti);
        p.SpessoreAnima = f(tw); p.Altezza = f(h);
        if (!d.saldata) {
            tx = bs / 2; ty = h / 2;
            p.SpessoreAla = f(ts); p.Base = f(bs); p.RaggioRaccordo = 0;
            p.AreaProfilo = h * tw + (bs - tw) * ts + (bi - tw) * ti;
        } else {
            const double rr = RaggioSaldatura(d);
            p.RaggioRaccordo = f(rr);
            p.AreaProfilo = (h - ts - ti) * tw + bs * ts + bi * ti + 2 * rr * rr;
        }
        plastici();
        break;
    }
    case kL:
        r.TipoSezione = nome = "a L";
        p.SpessoreAla = f(tf); p.SpessoreAnima = f(tw); p.Base = f(b); p.Altezza = f(h); p.RaggioRaccordo = 0;
        p.AreaProfilo = h * tw + (b - tw) * tf;
        plastici();
        break;
    case kC:
        r.TipoSezione = nome = "a C";
        ty = h / 2;
        p.SpessoreAla = f(tf); p.SpessoreAnima = f(tw); p.Base = f(b); p.Altezza = f(h); p.RaggioRaccordo = 0;
        p.AreaProfilo = h * tw + 2 * (b - tw) * tf;
        plastici();
        break;
    case kCircolare: {
        const double R = m[5];
        r.TipoSezione = nome = "circolare";
        p.SpessoreAla = 0; p.SpessoreAnima = 0; p.Base = 0; p.Altezza = f(2 * R); p.RaggioRaccordo = f(R);
        p.AreaProfilo = kPi * R * R;
        p.ModuloPlasticoY = p.ModuloPlasticoZ = 4 * R * R * R / 3;
        break;
    }
    case kAnulare: {
        const double R = m[5], s = m[6], Ri = R - s;
        r.TipoSezione = nome = "anulare";
        p.SpessoreAla = 0; p.SpessoreAnima = f(s); p.Base = 0; p.Altezza = f(2 * R); p.RaggioRaccordo = f(R);
        RaggioRaccordoAla(p) = f(Ri);
        p.AreaProfilo = kPi * (R * R - Ri * Ri);
        p.ModuloPlasticoY = p.ModuloPlasticoZ = 4 * (R * R * R - Ri * Ri * Ri) / 3;
        torsione = d.spessore_dato ? std::optional<double>(s) : std::nullopt;
        break;
    }
    case kAnulareAsimmetrica: {
        const double R = m[5], Ri = m[11], e = m[12];
        r.TipoSezione = "anulare asimmetrica";
        nome = "anulare asimm";
        p.RaggioRaccordo = f(R);
        RaggioRaccordoAla(p) = f(Ri);
        PosBaricentroZ(p) = e;
        p.AreaProfilo = kPi * (R * R - Ri * Ri);
        // Symmetric about the x axis: the true circles' closed form; across, the outline's.
        p.ModuloPlasticoY = 4 * (R * R * R - Ri * Ri * Ri) / 3;
        p.ModuloPlasticoZ = ModuloPlasticoEquiarea(locale, false).modulo;
        torsione = R - Ri - e;
        break;
    }
    case kScatolare: {
        const double s = m[6];
        r.TipoSezione = nome = "scatolare";
        tx = b / 2; ty = h / 2;
        p.SpessoreAla = f(s); p.SpessoreAnima = f(s); p.Base = f(b); p.Altezza = f(h); p.RaggioRaccordo = 0;
        p.AreaProfilo = b * h - (b - 2 * s) * (h - 2 * s);
        p.ModuloPlasticoY = b * s * (h - s) + 2 * s * (h / 2 - s) * (h / 2 - s);
        p.ModuloPlasticoZ = h * s * (b - s) + 2 * s * (b / 2 - s) * (b / 2 - s);
        torsione = d.spessore_dato ? std::optional<double>(s) : std::nullopt;
        break;
    }
    case kScatolareAsimmetrica: {
        const double ss = m[7], si = m[8], sl = m[9], sd = m[10];
        r.TipoSezione = "scatolare asimmetrica";
        nome = r.TipoSezione;
        p.Base = f(b); p.Altezza = f(h);
        p.SpessoreAlaSup = f(ss); p.SpessoreAlaInf = f(si);
        SpessoreAnimaSin(p) = f(sl); SpessoreAnimaDes(p) = f(sd);
        p.AreaProfilo = b * h - (b - sl - sd) * (h - ss - si);
        plastici();
        break;
    }
    case kPoligonale: {
        const double R = m[5], s = m[6];
        const int n = LatiPoligono(m[13]);
        r.TipoSezione = s > 0 ? "poligonale cava" : "poligonale";
        NumeroLati(p) = static_cast<std::int16_t>(n);
        p.SpessoreAla = f(s); p.SpessoreAnima = f(s); p.Altezza = 0; p.RaggioRaccordo = f(R);
        RaggioRaccordoAla(p) = f(R - s);
        p.Base = f(2 * R * std::tan(kPi / n));
        p.AreaProfilo = n * p.Base * R / 2;
        if (s != 0) p.AreaProfilo -= n * 2 * (R - s) * std::tan(kPi / n) * (R - s) / 2;
        nome = p.SpessoreAnima != 0 ? "poligonale cava" : "poligonale";
        plastici();
        torsione = d.spessore_dato ? std::optional<double>(s) : std::nullopt;
        break;
    }
    default:
        break;
    }
    ImpostaNomeProfilo(p, nome);
    r.SpessoreTorsione = torsione;
    for (const auto& q : locale)
        r.poligono.push_back({rt::round_decimal(q.x - tx, 6), rt::round_decimal(q.y - ty, 6)});
    return r;
}

}  // namespace dunor::sez
