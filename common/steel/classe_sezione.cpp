#include "common/steel/classe_sezione.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace dunor::acciaio {

namespace {

// Tests from the class-3 limit down to the class-1 limit; each one met sets the class.
int classe_da_limiti(double ct, double lim3, double lim2, double lim1) {
    int c = 4;
    if (ct <= lim3) c = 3;
    if (ct <= lim2) c = 2;
    if (ct <= lim1) c = 1;
    return c;
}

void alza(int& x, int k) { x = std::max(x, k); }

// Compressed fraction of a plate under N with bending, limited to the plate: above 1 the whole
// plate is compressed, at or below 0 the whole plate is in tension.
double alfa_piatto(double N, double fy, double area_piatti) {
    if (area_piatti <= 0) return 1.0;
    return std::clamp(0.5 * (1.0 + N / (fy * area_piatti)), 0.0, 1.0);
}

// Buckling factor of an outstand whose free edge is the less compressed (tip in tension):
// ψ the ratio of the tip stress to the stress at the supported edge.
double k_sigma_punta_tesa(double psi) {
    if (psi >= 0 && psi <= 1) return 0.578 / (psi + 0.34);
    if (psi < 0 && psi >= -3) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return 0;
}

// Outstand with the free edge in compression.
int classe_punta_compressa(double ct, double eps, double alfa, double psi) {
    const double k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    const double a = alfa > 0 ? alfa : 1e-12;
    return classe_da_limiti(ct, 21.0 * eps * std::sqrt(std::max(k, 0.0)), 10.0 * eps / a, 9.0 * eps / a);
}

// Outstand with the free edge in tension; a ratio outside the buckling factor's range fails the
// class-3 test.
int classe_punta_tesa(double ct, double eps, double alfa, double psi) {
    const double k = k_sigma_punta_tesa(psi);
    const double a = alfa > 0 ? alfa * std::sqrt(alfa) : 1e-12;
    const double lim3 = k > 0 ? 21.0 * eps * std::sqrt(k) : -1.0;
    return classe_da_limiti(ct, lim3, 10.0 * eps / a, 9.0 * eps / a);
}

int classe_tubo(double D, double t, double eps) {
    if (t <= 0) return 4;
    const double e2 = eps * eps;
    return classe_da_limiti(D / t, 90.0 * e2, 70.0 * e2, 50.0 * e2);
}

void tutte(RisultatiClasseSez& r, int c) { r.ClasseSezN = r.ClasseSezM = r.ClasseSezMN = c; }

bool inizia(const std::string& s, const char* prefisso) { return s.rfind(prefisso, 0) == 0; }

}  // namespace

int ClasseSporgenteCompresso(double ct, double eps) { return classe_da_limiti(ct, 14 * eps, 10 * eps, 9 * eps); }
int ClasseInternoFlesso(double ct, double eps) { return classe_da_limiti(ct, 124 * eps, 83 * eps, 72 * eps); }
int ClasseInternoCompresso(double ct, double eps) { return classe_da_limiti(ct, 42 * eps, 38 * eps, 33 * eps); }

int ClasseInternoPressoInflesso(double ct, double eps, double alfa, double psi) {
    const double lim3 = psi > -1 ? 42.0 * eps / (0.67 + 0.33 * psi)
                                 : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
    if (alfa <= 0) return 1;  // the whole plate in tension
    if (alfa > 0.5) return classe_da_limiti(ct, lim3, 456.0 * eps / (13 * alfa - 1), 396.0 * eps / (13 * alfa - 1));
    return classe_da_limiti(ct, lim3, 41.5 * eps / alfa, 36.0 * eps / alfa);
}

std::string ChiaveFamiglia(const std::string& tipo_sezione) {
    return rt::trim(tipo_sezione.substr(0, std::min<std::size_t>(11, tipo_sezione.size())));
}

RisultatiClasseSez ClasseSez(const DatiClasseSez& d) {
    RisultatiClasseSez r;
    r.Profilato = d.Profilato;
    ProfiloAcciaio& p = r.Profilato;
    const double fy = d.Fyk;
    if (!(fy > 0)) return r;  // no steel strength: no class
    const double eps = std::sqrt(2350.0 / fy);
    r.Epsilon = eps;
    const double N = d.SforzoNormale;
    const std::string chiave = ChiaveFamiglia(d.TipoSezione);
    const std::string nome = NomeProfilo(p);
    const double h = p.Altezza, b = p.Base, tf = p.SpessoreAla, tw = p.SpessoreAnima;
    const double rr = p.RaggioRaccordo, r2 = p.RaggioEstremita, A = p.AreaProfilo;
    // Stress ratio across a web under N with bending: −1 in pure bending, 1 when N reaches A·fy.
    const double psi = A > 0 ? 2.0 * N / (A * fy) - 1.0 : -1.0;

    if (chiave == "Profilato I" || chiave == "Profilato H" || chiave == "a doppio T") {
        const bool saldato = chiave == "a doppio T";
        const double ts = saldato ? p.SpessoreAlaSup : tf;
        const double ti = saldato ? p.SpessoreAlaInf : tf;
        const double bs = saldato ? p.BaseAlaSup : b;
        const double bi = saldato ? p.BaseAlaInf : b;
        const double cw = h - ts - ti - 2 * rr;
        const double ctw = cw / tw;
        int anima_n = ClasseInternoCompresso(ctw, eps);
        if (N < 0) anima_n = 1;
        const int anima_m = ClasseInternoFlesso(ctw, eps);
        const int anima_nm = ClasseInternoPressoInflesso(ctw, eps, alfa_piatto(N, fy, cw * tw), psi);
        // Bending about the strong axis compresses a flange uniformly: its class in compression
        // is its class in bending and in bending with axial force.
        const int ala_s = ClasseSporgenteCompresso(((bs - tw) / 2 - rr) / ts, eps);
        const int ala_i = ClasseSporgenteCompresso(((bi - tw) / 2 - rr) / ti, eps);
        r.ClasseSezN = std::max({anima_n, ala_s, ala_i});
        r.ClasseSezM = std::max({anima_m, ala_s, ala_i});
        r.ClasseSezMN = std::max({anima_nm, ala_s, ala_i});
    } else if (chiave == "Angolare a" || chiave == "a L") {
        const double ht = h / tw;
        int c = 4;
        if (ht <= 15 * eps && (b + h) / (2 * tw) <= 11.5 * eps) c = 3;
        if (ht <= 10 * eps) c = 2;
        if (ht <= 9 * eps) c = 1;
        tutte(r, c);
    } else if (chiave == "Profilato a" || chiave == "a T rovesci" || chiave == "a T") {
        const double cf = b / 2 - tw / 2 - rr;
        const double ct = std::max(cf / tf, (h - tf - rr) / tw);
        const int c_n = ClasseSporgenteCompresso(ct, eps);
        const double af = alfa_piatto(N, fy, cf * tf);
        int c_nm = classe_punta_compressa(ct, eps, af, psi);
        if (psi >= -2 && psi <= 1) {
            // The tip-in-tension tests overwrite wherever they pass.
            const int tesa = classe_punta_tesa(ct, eps, af, psi);
            if (tesa < 4) c_nm = tesa;
        }
        alza(r.ClasseSezM, c_nm);
        alza(r.ClasseSezN, c_n);
        alza(r.ClasseSezMN, c_nm);
    } else if (chiave == "Profilato U" || chiave == "a C") {
        const bool con_anima = d.TipoSezione.find(" T") == std::string::npos;
        int anima_m = 4, anima_n = 4, anima_nm = 4;
        double cf = (b - tw) / 2 - rr;
        if (con_anima) {
            cf = b - tw - rr;
            const double cw = h - 2 * tf - 2 * rr;
            anima_m = ClasseInternoFlesso(cw / tw, eps);
            anima_n = ClasseInternoCompresso(cw / tw, eps);
            anima_nm = ClasseInternoPressoInflesso(cw / tw, eps, alfa_piatto(N, fy, cw * tw), psi);
        }
        const int ala = ClasseSporgenteCompresso(cf / tf, eps);
        r.ClasseSezM = std::max(anima_m, ala);
        r.ClasseSezN = std::max(anima_n, ala);
        r.ClasseSezMN = std::max(anima_nm, ala);
    } else if (chiave == "Lamiera Gre") {
        const double t = tw;
        const double cw = std::hypot((b - rr - r2) / 2, h);
        const double ctw = cw / t;
        const int anima_m = ClasseInternoFlesso(ctw, eps);
        const int anima_n = ClasseInternoCompresso(ctw, eps);
        const int anima_nm = ClasseInternoPressoInflesso(ctw, eps, alfa_piatto(N, fy, cw * t), psi);
        p.SpessoreAla = p.SpessoreAnima;
        const int ala_n = ClasseSporgenteCompresso(r2 / t, eps);
        const int ala_nm = classe_punta_compressa(r2 / t, eps, 1.0, 1.0);
        r.ClasseSezM = std::max(anima_m, ala_nm);
        r.ClasseSezN = std::max(anima_n, ala_n);
        r.ClasseSezMN = std::max(anima_nm, ala_nm);
    } else if (nome == "scatolare" || nome == "Scat Rett" || nome == "Scat Quad" || nome == "scatolare asimm") {
        // Boxes: the two webs under bending (or N with bending), the compressed wall under
        // uniform compression.
        const bool asimm = nome == "scatolare asimm";
        double ct_anima, ct_ala, area_anime;
        if (asimm) {
            const double ts = p.SpessoreAlaSup, ti = p.SpessoreAlaInf;
            const double tl = SpessoreAnimaSin(p), tr = SpessoreAnimaDes(p);
            ct_ala = (b - tl - tr) / std::min(ts, ti);
            ct_anima = (h - ts - ti) / std::min(tl, tr);
            area_anime = (h - ts - ti) * (tl + tr);
        } else {
            ct_anima = (h - 2 * tf - 2 * rr) / tw;
            ct_ala = (b - 2 * tw - 2 * rr) / tf;
            area_anime = 2 * (h - 2 * tf - 2 * rr) * tw;
        }
        const int ala = ClasseInternoCompresso(ct_ala, eps);
        r.ClasseSezN = std::max(ClasseInternoCompresso(ct_anima, eps), ala);
        r.ClasseSezM = std::max(ClasseInternoFlesso(ct_anima, eps), ala);
        r.ClasseSezMN = std::max(ClasseInternoPressoInflesso(ct_anima, eps, alfa_piatto(N, fy, area_anime), psi), ala);
    } else if (nome == "Tubi" || nome == "anulare") {
        tutte(r, classe_tubo(h, tw, eps));
    } else if (inizia(nome, "poligonale")) {
        if (tw > 0) {
            alza(r.ClasseSezM, ClasseInternoFlesso(b / tw, eps));
            alza(r.ClasseSezN, ClasseInternoCompresso(b / tw, eps));
            r.ClasseSezMN = r.ClasseSezM;
        } else {
            p.SpessoreAnima = static_cast<float>(2 * rr);
            tutte(r, 1);
        }
    } else if (inizia(nome, "Rotaia")) {
        alza(r.ClasseSezN, ClasseSporgenteCompresso(0.5 * (b - tw - 2 * r2) / tf, eps));
        r.ClasseSezM = r.ClasseSezMN = r.ClasseSezN;
    } else if (nome == "circolare") {
        p.SpessoreAnima = static_cast<float>(2 * rr);
        tutte(r, 1);
    } else if (nome == "anulare asimm") {
        tutte(r, classe_tubo(2 * rr, rr - r2 - DistBaricentroX(p), eps));
    } else if (d.TipoSezione == "rettangolare") {
        tutte(r, ClasseSporgenteCompresso(h / tw, eps));
    }
    r.ClasseSezione = std::max({r.ClasseSezM, r.ClasseSezMN, r.ClasseSezN});
    return r;
}

}  // namespace dunor::acciaio
