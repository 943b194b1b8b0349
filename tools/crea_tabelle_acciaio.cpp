// Writes the read-only tables of the steel member buckling window into the program folder:
//
//     crea_tabelle_acciaio <profile tables folder> <output folder>
//
// "Profili.acc": the profiles of the angle, tee, channel, I and H tables of the catalogue, their
// constants integrated on the catalogue's outlines, fillets included, and their root radius. "Lam36.acc", "Lam43.acc",
// "Lam51.acc": ω = 1/χ of the four buckling curves for λ = 1 … 209 at fy 2350, 2750 and 3550
// kg/cm², E 2 100 000; "Crit.acc": χ of the four curves at λ̄ = 0.0, 0.1 … 5.0. χ from the
// buckling curves of EN 1993-1-1 6.3.1.2 (imperfection factors 0.21, 0.34, 0.49, 0.76).
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"
#include "runtime/records.h"

namespace {

using namespace dunor;
static_assert(std::endian::native == std::endian::little, "the tables are written little-endian");

constexpr double kE = 2100000;
constexpr int kLatiArchi = 512;
constexpr double kAlfa[4] = {0.21, 0.34, 0.49, 0.76};

double chi(double lambda_rel, double alfa) {
    const double phi = 0.5 * (1 + alfa * (lambda_rel - 0.2) + lambda_rel * lambda_rel);
    const double x = 1 / (phi + std::sqrt(phi * phi - lambda_rel * lambda_rel));
    return x > 1 ? 1 : x;
}

// Area, centroid and second moments about the centroid of a polygon (Green's theorem).
struct Integrali {
    double A = 0, xc = 0, yc = 0, Jxx = 0, Jyy = 0, Jxy = 0;  // ∫x'², ∫y'², ∫x'y'
};
Integrali integra(const sez::Contorno& c) {
    double A = 0, Sx = 0, Sy = 0, Xx = 0, Yy = 0, Xy = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        const double k = p.x * q.y - q.x * p.y;
        A += k / 2;
        Sx += (p.x + q.x) * k / 6;
        Sy += (p.y + q.y) * k / 6;
        Xx += (p.x * p.x + p.x * q.x + q.x * q.x) * k / 12;
        Yy += (p.y * p.y + p.y * q.y + q.y * q.y) * k / 12;
        Xy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * k / 24;
    }
    if (A < 0) A = -A, Sx = -Sx, Sy = -Sy, Xx = -Xx, Yy = -Yy, Xy = -Xy;
    Integrali r;
    r.A = A;
    r.xc = Sx / A;
    r.yc = Sy / A;
    r.Jxx = Xx - A * r.xc * r.xc;
    r.Jyy = Yy - A * r.yc * r.yc;
    r.Jxy = Xy - A * r.xc * r.yc;
    return r;
}

struct Voce {
    std::string nome;
    std::array<double, 20> v{};
};

// The values of a record from the outline's integrals. Ix and Iy are about the axes the check
// names x and y; yG and xG the centroid's distances from the backs parallel to y and to x.
Voce voce(const std::string& nome, double h, double b, double tw, double tf, double A, double Ix, double Iy, double xG,
          double yG) {
    Voce r;
    r.nome = nome;
    auto& v = r.v;
    v[0] = h, v[1] = b, v[2] = tw, v[3] = tf, v[4] = A, v[6] = xG, v[7] = yG, v[8] = Ix, v[9] = Iy;
    v[12] = std::sqrt(Ix / A);
    v[13] = std::sqrt(Iy / A);
    v[17] = std::max(Ix, Iy);
    v[18] = std::min(Ix, Iy);
    v[15] = std::sqrt(v[18] / A);
    return r;
}

std::string nome_di(const std::string& didascalia) {
    std::string n;
    for (std::size_t i = 0; i < didascalia.size(); ++i) {
        if (didascalia.compare(i, 3, " x ") == 0) {
            n += 'x';
            i += 2;
        } else {
            n += didascalia[i];
        }
    }
    return n;
}

sez::Contorno contorno_I(double h, double b, double tw, double tf, double r) {
    const double w = tw / 2, B = b / 2;
    return ContornoArrotondato({{-B, 0, 0},       {B, 0, 0},       {B, tf, 0},      {w, tf, r},
                                {w, h - tf, r},   {B, h - tf, 0},  {B, h, 0},       {-B, h, 0},
                                {-B, h - tf, 0},  {-w, h - tf, r}, {-w, tf, r},     {-B, tf, 0}},
                               kLatiArchi);
}

// Flanges tapered at the slope s, tf at a quarter of the width from the tip, root radius tw and
// toe radius r2.
sez::Contorno contorno_IPN(double h, double b, double tw, double tf, double r2, double s) {
    const double w = tw / 2, B = b / 2;
    auto t = [&](double x) { return tf + s * (b / 4 - x); };
    return ContornoArrotondato({{-B, 0, 0},          {B, 0, 0},           {B, t(B), r2},       {w, t(w), tw},
                                {w, h - t(w), tw},   {B, h - t(B), r2},   {B, h, 0},           {-B, h, 0},
                                {-B, h - t(B), r2},  {-w, h - t(w), tw},  {-w, t(w), tw},      {-B, t(B), r2}},
                               kLatiArchi);
}

// The catalogue's angle (ContornoAngolare) with its fillets in finer chords: the principal
// moments of the thin legs feel the chords of the root fillet in the fourth figure.
sez::Contorno contorno_angolare(double h, double b, double t, double r1, double r2) {
    return ContornoArrotondato({{0, 0, 0}, {b, 0, 0}, {b, t, r2}, {t, t, r1}, {t, h, r2}, {0, h, 0}}, kLatiArchi);
}

bool famiglia(const std::filesystem::path& cartella, const char* parola, std::vector<Voce>& out) {
    const FamigliaProfili* f = FamigliaDaParola(parola);
    if (!f) {
        std::fprintf(stderr, "crea_tabelle_acciaio: no family %s\n", parola);
        return false;
    }
    const TabellaProfili t = LeggiTabellaProfili((cartella / std::string(f->File)).string(), f->Voci, f->Colonne);
    if (!t.valida()) {
        std::fprintf(stderr, "crea_tabelle_acciaio: %s: %s\n", std::string(f->File).c_str(), t.Errore.c_str());
        return false;
    }
    using F = FormaProfilo;
    for (const RigaProfilo& riga : t.Righe) {
        const ProfiloAcciaio p = ProfiloDaRiga(*f, riga);
        const std::string nome = nome_di(riga.Didascalia);
        const double h = p.Altezza, b = p.Base, tw = p.SpessoreAnima, tf = p.SpessoreAla;
        Voce v;
        switch (f->Forma) {
            case F::AngolareUguale:
            case F::AngolareDisuguale: {
                // The long leg h along y (x = 0), the short one along x.
                const Integrali g = integra(contorno_angolare(h, b, tw, p.RaggioRaccordo, RaggioRaccordoAla(p)));
                v = voce(nome, h, b, tw, tw, g.A, g.Jyy, g.Jxx, g.yc, g.xc);
                const double m = (g.Jxx + g.Jyy) / 2, q = std::hypot((g.Jxx - g.Jyy) / 2, g.Jxy);
                v.v[17] = m + q;
                v.v[18] = m - q;
                v.v[15] = std::sqrt(v.v[18] / g.A);
                // The major principal axis runs along the eigenvector of the smaller ∫ (the
                // material lies far from it); vG is the heel-to-centroid distance along it.
                const double l = m - q;
                double ux = g.Jxy, uy = l - g.Jxx;
                if (std::hypot(ux, uy) < 1e-12) ux = l - g.Jyy, uy = g.Jxy;
                const double lu = std::hypot(ux, uy);
                v.v[16] = lu > 0 ? std::abs(g.xc * ux + g.yc * uy) / lu : std::hypot(g.xc, g.yc);
                break;
            }
            case F::TTondi:
            case F::TVivi: {
                // y parallel to the flange: Iy about the horizontal axis, yG from the flange's face.
                const sez::Contorno c = f->Forma == F::TTondi
                                            ? ContornoTTondi(h, b, tw, RaggioRaccordoAla(p), RaggioRaccordoAnima(p), p.PendenzaAla)
                                            : ContornoTVivi(b, tw);
                const Integrali g = integra(c);
                const double alto = f->Forma == F::TTondi ? h : b;
                v = voce(nome, alto, b, tw, tf, g.A, g.Jxx, g.Jyy, b / 2, alto - g.yc);
                break;
            }
            case F::Canale:
            case F::UAP: {
                const Integrali g = integra(ContornoCanale(h, b, tf, tw, p.RaggioRaccordo, RaggioRaccordoAla(p), p.PendenzaAla));
                v = voce(nome, h, b, tw, tf, g.A, g.Jyy, g.Jxx, h / 2, g.xc);
                break;
            }
            case F::IPN: {
                const Integrali g = integra(contorno_IPN(h, b, tw, tf, p.RaggioEstremita, p.PendenzaAla));
                v = voce(nome, h, b, tw, tf, g.A, g.Jyy, g.Jxx, h / 2, b / 2);
                break;
            }
            default: {
                const Integrali g = integra(contorno_I(h, b, tw, tf, p.RaggioRaccordo));
                v = voce(nome, h, b, tw, tf, g.A, g.Jyy, g.Jxx, h / 2, b / 2);
                break;
            }
        }
        // Value 19: the root radius between web and flanges, as the outline takes it (the IPN's
        // is its web thickness, a sharp tee has none).
        v.v[19] = f->Forma == F::IPN || f->Forma == F::TTondi ? tw : f->Forma == F::TVivi ? 0 : p.RaggioRaccordo;
        if (v.nome.size() > 12) {
            std::fprintf(stderr, "crea_tabelle_acciaio: name longer than 12 characters: %s\n", v.nome.c_str());
            return false;
        }
        for (const Voce& altra : out)
            if (altra.nome == v.nome) {
                std::fprintf(stderr, "crea_tabelle_acciaio: name twice: %s\n", v.nome.c_str());
                return false;
            }
        out.push_back(v);
    }
    return true;
}

bool scrivi(const std::filesystem::path& file, const std::string& byte) {
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o.write(byte.data(), static_cast<std::streamsize>(byte.size()));
        if (!o) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crea_tabelle_acciaio <profile tables folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path tabelle = argv[1], uscita = argv[2];
    std::vector<Voce> voci;
    for (const char* parola : {"L_uguali", "L_disuguali", "Ttondi", "Tvivi", "U", "UPN", "UAP", "IPE", "IPN", "HEA", "HEB", "HEM"})
        if (!famiglia(tabelle, parola, voci)) return 1;

    std::string profili;
    for (const Voce& v : voci) {
        rt::RecordWriter w(172);
        w.text(v.nome, 12);
        for (double x : v.v) w.f64(x);
        profili += w.bytes();
    }
    if (!scrivi(uscita / "Profili.acc", profili)) return 1;

    const struct {
        const char* file;
        double fy;
    } gradi[3] = {{"Lam36.acc", 2350}, {"Lam43.acc", 2750}, {"Lam51.acc", 3550}};
    for (const auto& g : gradi) {
        const double lambda_1 = std::numbers::pi * std::sqrt(kE / g.fy);
        std::string byte;
        for (int curva = 0; curva < 4; ++curva)
            for (int l = 1; l <= 209; ++l) {
                rt::RecordWriter w(7);
                w.text(std::string(1, static_cast<char>('A' + curva)), 1);
                w.i16(static_cast<std::int16_t>(l));
                w.f32(static_cast<float>(1 / chi(l / lambda_1, kAlfa[curva])));
                byte += w.bytes();
            }
        if (!scrivi(uscita / g.file, byte)) return 1;
    }

    std::string crit;
    for (int i = 0; i <= 50; ++i) {
        const double lr = i / 10.0;
        rt::RecordWriter w(20);
        for (double a : kAlfa) w.f32(static_cast<float>(chi(lr, a)));
        w.f32(static_cast<float>(lr));
        crit += w.bytes();
    }
    if (!scrivi(uscita / "Crit.acc", crit)) return 1;
    return 0;
}
