#include "modules/columns/analysis/pilastri_sezione.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/sections/sezione_poligonale.h"

namespace dunor {

std::vector<PosizioneFerro> PosizioniFerri(double A, double B, int n, double c, double e) {
    std::vector<PosizioneFerro> p;
    if (n < 1) return p;
    const int meta = n / 2;
    const double w = B - 2 * c - 2 * e;
    const double x0 = -B / 2 + c + e;
    const double y_basso = -A / 2 + c + e, y_alto = A / 2 - c - e;
    if (n % 2 == 1) {
        // An odd count: the extra bar in the bottom row, each row spread over the whole width.
        const auto riga = [&](int quanti, double y) {
            for (int k = 1; k <= quanti; ++k) p.push_back({quanti > 1 ? x0 + w * (k - 1) / (quanti - 1) : x0, y});
        };
        riga(meta + 1, y_basso);
        riga(meta, y_alto);
        return p;
    }
    double s = w;
    if (meta - 1 > 1) s = w / (meta - 1);
    bool coppia = false;
    if (n > 4) {
        const double s2 = w / (meta - 2);
        if (s2 < A - 2 * c - 2 * e && A > 30) {
            s = s2;
            coppia = true;
        }
    }
    p.resize(static_cast<std::size_t>(2 * meta));
    for (int k = 1; k <= meta; ++k) {
        p[static_cast<std::size_t>(k - 1)] = {x0 + s * (k - 1), y_basso};
        p[static_cast<std::size_t>(meta + k - 1)] = {x0 + s * (k - 1), y_alto};
    }
    if (coppia) {
        p[static_cast<std::size_t>(meta - 1)] = {x0, 0};
        p[static_cast<std::size_t>(n - 1)] = {x0 + s * (meta - 2), 0};
    }
    return p;
}

double EccentricitaSecondoOrdine(double l0, double d, double nu_forza, double omega, double eps_yd) {
    if (!(d > 0) || !(l0 > 0)) return 0;
    const double nu_u = 1 + omega;
    const double kr = std::clamp((nu_u - nu_forza) / (nu_u - 0.4), 0.0, 1.0);
    const double curvatura = kr * eps_yd / (0.45 * d);
    return curvatura * l0 * l0 / 10;
}

namespace {

// The ultimate check of the rectangle `larghezza` wide and `profondita` deep, bars of diameter
// `diametro` at ordinates `o` from its centre, under N and M.
EsitoSLU_SezioneGenerica ultimo(double larghezza, double profondita, const std::vector<double>& o, double diametro,
                                const MaterialiCalcolo& m, double N, double M) {
    SezionePoligonale s;
    s.XPoligono = {0, 0, larghezza, larghezza};  // clockwise from the bottom-left corner
    s.YPoligono = {0, profondita, profondita, 0};
    s.ArmaturaPerimetrale = 1;
    const int n = static_cast<int>(o.size());
    s.FerriSup.Dimensiona(n);
    s.FerriSup.NumFerri1 = static_cast<std::int16_t>(n);
    s.FerriSup.Diametro1 = static_cast<std::int16_t>(std::lround(diametro));
    for (int i = 1; i <= n; ++i) {
        s.FerriSup.DiametroFerro(i) = s.FerriSup.Diametro1;
        s.FerriSup.OrdinataFerro(i) = profondita / 2 + o[static_cast<std::size_t>(i - 1)];
        s.FerriSup.AscissaFerro(i) = larghezza / 2;
    }
    s.FerriSup.Assegnato = 1;
    s.XBaricentroSez = larghezza / 2;
    s.YBaricentroSez = profondita / 2;
    try {
        return CalcolaSLU_SezioneGenerica(s, m, N, M, profondita);
    } catch (const std::exception& e) {
        EsitoSLU_SezioneGenerica r;
        r.Valido = false;
        r.Messaggio = e.what();
        return r;
    }
}

// One axis: `lato` the depth, `largo` the other side, `coord` the bars' coordinates along the
// depth from the centre.
AssePiano asse(const DatiVerificaPiano& d, const MaterialiCalcolo& m, double lato, double largo,
               const std::vector<double>& coord, double momento_primo, double area_ferro) {
    AssePiano a;
    a.Lato = lato;
    const double Ac = d.A * d.B;
    const double As = area_ferro * static_cast<double>(coord.size());
    a.Snellezza = d.Altezza / (lato / std::sqrt(12.0));
    const double nu = m.Fcd > 0 ? d.N / (Ac * m.Fcd) : 0;
    a.SnellezzaLim = nu > 0 ? 15.4 * 0.7 / std::sqrt(nu) : std::numeric_limits<double>::infinity();
    if (a.Snellezza > a.SnellezzaLim) {
        const double omega = As * m.Fyd / (Ac * m.Fcd);
        double zmax = 0;
        for (double z : coord) zmax = std::max(zmax, z);
        a.EccSecondo = EccentricitaSecondoOrdine(d.Altezza, lato / 2 + zmax, nu, omega, m.EpsYd);
    }
    a.Momento = momento_primo + d.N * a.EccSecondo / 100;
    a.Inerzia = largo * lato * lato * lato / 12;
    for (double z : coord) a.Inerzia += d.CoeffOmog * area_ferro * z * z;
    a.SigmaC = d.N / (Ac + d.CoeffOmog * As) + 100 * a.Momento * (lato / 2) / a.Inerzia;
    return a;
}

// The ultimate check of one axis into `a`.
void ultimo_asse(const DatiVerificaPiano& d, const MaterialiCalcolo& m, double largo,
                 const std::vector<double>& coord, AssePiano& a) {
    const EsitoSLU_SezioneGenerica r = ultimo(largo, a.Lato, coord, d.Diametro, m, d.N, a.Momento);
    a.Equilibrio = r.Valido && r.x.has_value();
    a.GradoSicurezza = a.Equilibrio ? r.GradoSicurezza : 0;
    a.MomentoUltimo = a.Equilibrio ? r.MomentoUltimo : 0;
    a.SforzoUltimo = a.Equilibrio ? r.SforzoNormaleUltimo : 0;
}

}  // namespace

EsitoVerificaPiano VerificaPiano(const DatiVerificaPiano& d, const MaterialiCalcolo& m) {
    EsitoVerificaPiano e;
    const std::vector<PosizioneFerro> p = PosizioniFerri(d.A, d.B, d.NumFerri, d.Copriferro, d.Scostamento);
    const double af = AreaFerro(d.Diametro);
    std::vector<double> lungo_b, lungo_a;
    for (const PosizioneFerro& q : p) lungo_b.push_back(q.x), lungo_a.push_back(q.y);
    e.AreaCls = d.A * d.B;
    e.AreaArmatura = af * static_cast<double>(p.size());
    // The larger side is the depth of the first axis (the base when it is larger, else the height).
    const bool base_maggiore = d.B > d.A;
    const double h = base_maggiore ? d.B : d.A, b = base_maggiore ? d.A : d.B;
    const std::vector<double>& lungo_h = base_maggiore ? lungo_b : lungo_a;
    const std::vector<double>& lungo_bb = base_maggiore ? lungo_a : lungo_b;
    e.H = asse(d, m, h, b, lungo_h, d.MomentoPrimoH, af);
    e.B = asse(d, m, b, h, lungo_bb, d.MomentoPrimoB, af);
    const double ideale = e.AreaCls + d.CoeffOmog * e.AreaArmatura;
    const double riduzione = 1 - d.RiduzioneTensione / 100;
    if (!d.StatiLimite) {
        e.SigmaC = std::max(e.H.SigmaC, e.B.SigmaC);
        e.Verificato = e.SigmaC <= d.SigmaCAmm;
        if (!e.Verificato) e.Messaggio = "Tensione del calcestruzzo superiore all'ammissibile.";
        return e;
    }
    e.SigmaCRara = d.NRara / ideale;
    e.SigmaCQP = d.NQP / ideale;
    e.SigmaCLimRara = LimiteClsRaraRidotto(m, riduzione);
    e.SigmaCLimQP = LimiteClsQPRidotto(m, riduzione);
    if (e.SigmaCRara > e.SigmaCLimRara)
        e.Messaggio = "Tensione del calcestruzzo in combinazione rara superiore al limite.";
    else if (e.SigmaCQP > e.SigmaCLimQP)
        e.Messaggio = "Tensione del calcestruzzo in combinazione quasi permanente superiore al limite.";
    // The resisting force of the ultimate check never passes that of centred compression,
    // fcd Ac / CoeffCompressioneCentrata + As fyd: a force above it fails about either axis.
    const double n_max = m.Fcd * e.AreaCls / m.CoeffCompressioneCentrata + e.AreaArmatura * m.Fyd;
    const bool oltre = !(d.N <= n_max);
    const char* kUltimo = "Grado di sicurezza allo stato limite ultimo minore di 1.";
    if (d.FermaAlPrimoRifiuto && (!e.Messaggio.empty() || oltre)) {
        if (e.Messaggio.empty()) e.Messaggio = kUltimo;
        return e;
    }
    for (auto [a, largo, coord] : {std::tuple{&e.H, b, &lungo_h}, std::tuple{&e.B, h, &lungo_bb}}) {
        ultimo_asse(d, m, largo, *coord, *a);
        const bool rifiutato = !a->Equilibrio || a->GradoSicurezza < 1;
        if (rifiutato && e.Messaggio.empty())
            e.Messaggio = a->Equilibrio ? kUltimo : "Equilibrio limite non individuato per la sezione del pilastro.";
        if (d.FermaAlPrimoRifiuto && !e.Messaggio.empty()) return e;
    }
    e.Verificato = e.Messaggio.empty();
    return e;
}

}  // namespace dunor
