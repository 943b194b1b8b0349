#include "modules/retaining_wall/analysis/muro_griglie.h"

#include <algorithm>

#include "common/util/numeri_input.h"
#include "runtime/errors.h"

namespace dunor {

namespace {

double* CampoStrato(StratoTerreno& s, int c) {
    switch (c) {
        case 1: return &s.AltezzaStrato;
        case 2: return &s.PesoSpecifico;
        case 3: return &s.AngoloAttrito;
        case 4: return &s.Coesione;
        case 5: return &s.AttritoTerraMuro;
        case 6: return &s.Adesione;
        case 7: return &s.ModuloEdometrico;
        case 8: return &s.PesoSaturo;
        case 9: return &s.CoesioneNonDrenata;
        default: return nullptr;
    }
}

bool StratoValido(const DatiMuro& d, int r) {
    return r >= 1 && r <= d.NumStrati && r < static_cast<int>(d.Strati.size());
}
bool LatoValido(const DatiMuro& d, int r) {
    return r >= 1 && r <= d.NumLatiProfilo && r < static_cast<int>(d.LatoLx.size()) &&
           r < static_cast<int>(d.LatoDh.size()) && r < static_cast<int>(d.LatoQ.size());
}

std::vector<double>* ArrayLato(DatiMuro& d, int c) {
    switch (c) {
        case 1: return &d.LatoLx;
        case 2: return &d.LatoDh;
        case 3: return &d.LatoQ;
        default: return nullptr;
    }
}

}  // namespace

double ValoreCellaMuro(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

double ValoreCellaStrati(const DatiMuro& d, int r, int c) {
    if (!StratoValido(d, r)) return 0;
    const double* p = CampoStrato(const_cast<StratoTerreno&>(d.Strati[r]), c);
    return p ? *p : 0;
}

void MemorizzaCellaStrati(DatiMuro& d, int r, int c, double v) {
    if (!StratoValido(d, r)) return;
    double* p = CampoStrato(d.Strati[r], c);
    if (!p) return;
    *p = (c == 1 && r == d.NumStrati) ? 5000 : v;
}

double ValoreCellaProfilo(const DatiMuro& d, int r, int c) {
    if (!LatoValido(d, r)) return 0;
    const std::vector<double>* a = ArrayLato(const_cast<DatiMuro&>(d), c);
    return a ? (*a)[r] : 0;
}

void MemorizzaCellaProfilo(DatiMuro& d, int r, int c, double v) {
    if (!LatoValido(d, r)) return;
    if (std::vector<double>* a = ArrayLato(d, c)) (*a)[r] = v;
}

CoeffParziali::Serie& SerieCoeff(CoeffParziali& c, int p) {
    switch (p) {
        case 0: return c.GammaTanPhi;
        case 1: return c.GammaCoesione;
        case 2: return c.GammaCu;
        case 3: return c.GammaPeso;
        case 4: return c.GammaG1Sfav;
        case 5: return c.GammaG1Fav;
        case 6: return c.GammaG2Sfav;
        case 7: return c.GammaG2Fav;
        case 8: return c.GammaQSfav;
        case 9: return c.GammaQFav;
        case 10: return c.GammaR;
        default: rt::raise(9, "partial coefficient " + std::to_string(p));
    }
}

const CoeffParziali::Serie& SerieCoeff(const CoeffParziali& c, int p) {
    return SerieCoeff(const_cast<CoeffParziali&>(c), p);
}

int IndiceCellaCoeff(bool sismica, int p, int colonna) {
    if (p == 10) return colonna - 1;
    if (sismica) return (p == 6 || p == 7) ? kSetA2M2 : kSetA1M1;
    return colonna - 1 == kVerStabilitaGlobale ? kSetA2M2 : kSetA1M1;
}

double ValoreCellaCoeff(const CoeffParziali& c, bool sismica, int p, int colonna) {
    if (colonna < kPrimaColonnaCoeff || colonna > kUltimaColonnaCoeff || p < 0 || p >= kParametriCoeff) return 0;
    return SerieCoeff(c, p)[IndiceCellaCoeff(sismica, p, colonna)];
}

void MemorizzaCellaCoeff(CoeffParziali& c, bool sismica, int p, int colonna, double v) {
    if (colonna < kPrimaColonnaCoeff || colonna > kUltimaColonnaCoeff || p < 0 || p >= kParametriCoeff) return;
    SerieCoeff(c, p)[IndiceCellaCoeff(sismica, p, colonna)] = v;
}

void ImpostaSetCaratteristico(CoeffParziali& c) {
    for (int p = 0; p < kParametriCoeff; ++p) SerieCoeff(c, p)[0] = 1;
}

CoeffParziali CoeffStaticiDefault() {
    CoeffParziali c;
    ImpostaSetCaratteristico(c);
    const auto set = [](CoeffParziali::Serie& s, double a, double b, double e) {
        s[1] = a;
        s[2] = b;
        s[3] = e;
    };
    set(c.GammaTanPhi, 1, 1.25, 1.25);
    set(c.GammaCoesione, 1, 1.25, 1.25);
    set(c.GammaCu, 1, 1.4, 1.4);
    set(c.GammaPeso, 1, 1, 1);
    set(c.GammaG1Sfav, 1.3, 1.1, 1.0);
    set(c.GammaG1Fav, 1.0, 0.9, 1.0);
    set(c.GammaG2Sfav, 1.5, 1.5, 1.3);
    set(c.GammaG2Fav, 0.8, 0.8, 0.8);
    set(c.GammaQSfav, 1.5, 1.5, 1.3);
    set(c.GammaQFav, 0, 0, 0);
    c.GammaR = {1, 1.15, 1.1, 1.4, 1.1, 1.0};
    return c;
}

CoeffParziali CoeffSismiciDefault() {
    CoeffParziali c;
    for (int p = 0; p < kParametriCoeff - 1; ++p) SerieCoeff(c, p) = {1, 1, 1, 1, 0, 0};
    c.GammaR = {1, 1.0, 1.0, 1.2, 1.2, 1.0};
    return c;
}

void RipristinaCoeff(CoeffParziali& c, const CoeffParziali& tabella) {
    for (int p = 0; p < kParametriCoeff - 1; ++p)
        for (int s = 1; s <= 3; ++s) SerieCoeff(c, p)[s] = SerieCoeff(tabella, p)[s];
    for (int k = 1; k <= 5; ++k) c.GammaR[k] = tabella.GammaR[k];
}

void RidimensionaStrati(DatiMuro& d, int lati_prec, int strati_prec) {
    const int lati = std::max(d.NumLatiProfilo, 1);
    const int strati = std::max(d.NumStrati, 1);
    const auto ridimensiona = [&](std::vector<double>& a) {
        std::vector<double> n(static_cast<std::size_t>(lati) + 2, 0.0);
        const int tieni = std::min({lati_prec, lati, static_cast<int>(a.size()) - 1});
        for (int i = 1; i <= tieni; ++i) n[i] = a[i];
        a = std::move(n);
    };
    ridimensiona(d.LatoLx);
    ridimensiona(d.LatoDh);
    ridimensiona(d.LatoQ);
    std::vector<StratoTerreno> n(static_cast<std::size_t>(strati) + 1);
    const int tieni = std::min({strati_prec, strati, static_cast<int>(d.Strati.size()) - 1});
    for (int i = 1; i <= tieni; ++i) {
        const StratoTerreno& v = d.Strati[i];
        StratoTerreno& s = n[i];
        for (int c = 1; c <= 9; ++c) *CampoStrato(s, c) = *CampoStrato(const_cast<StratoTerreno&>(v), c);
        s.NumLatiProfiloInf = v.NumLatiProfiloInf;
        s.XProfiloInf = v.XProfiloInf;
        s.YProfiloInf = v.YProfiloInf;
    }
    d.Strati = std::move(n);
}

}  // namespace dunor
