#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"

#include "common/cantilevers/carichi_sbalzo.h"
#include "common/cantilevers/input_sbalzo.h"
#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

void AcquisisciParametriSbalzoLat(DatiSbalzoLat& d) {
    for (int i = 0; i < kNumCampiSbalzoLat; ++i)
        ValoreCampoSbalzoLat(d, i) = ValoreCasellaSbalzo(d.TestoDati[static_cast<std::size_t>(i)]);
}

std::string TestoCasellaSbalzoLat(int i, double v, char sep) {
    std::string t;
    switch (i) {
        case kSlCaricoG1:
        case kSlCaricoG2:
        case kSlFcd:
        case kSlTauRd:
        case kSlFctd:
        case kSlFyd: t = rt::format_number(v, "0.00"); break;
        case kSlFyk: t = rt::format_number(v, "0"); break;
        default: t = rt::number_text(v); break;
    }
    return ConSeparatore(t, sep);
}

int SchedaCasellaSbalzoLat(int i) {
    if (i <= kSlCoeffOmog || (i >= kSlFcd && i <= kSlFyd)) return 0;
    if (i <= kSlAltezzaSbalzo || i == kSlCaricoG1 || i == kSlCaricoQ || i >= kSlAltezzaGradino) return 1;
    return 2;
}

int ProssimaCasellaSbalzoLat(int scheda, int i, const std::function<bool(int)>& usabile) {
    constexpr CicloScheda cicli[kSchedeSbalzoLat] = {{0, 6}, {7, 8}, {9, kNumCampiSbalzoLat - 1}};
    return ProssimaCasellaSbalzo(cicli, kNumCampiSbalzoLat - 1, scheda, i, usabile);
}

std::optional<CasellaVuotaSbalzoLat> VerificaBaseValoriSbalzoLat(const DatiSbalzoLat& d) {
    const std::optional<int> i = PrimaCasellaVuota(d.TestoDati, kNumCampiSbalzoLat - 1);
    if (!i) return std::nullopt;
    return CasellaVuotaSbalzoLat{kCampoVuotoSbalzo, *i, SchedaCasellaSbalzoLat(*i)};
}

bool CasellaCarichiSbalzoLat(int i) {
    return i == kSlAltezzaSbalzo || i == kSlSpessoreSoletta || i == kSlSpessoreNervatura || i == kSlInterasseTravetti;
}

CarichiSbalzoLat AnalisiCarichiSbalzoLat(const DatiSbalzoLat& d, const FinitureScala& finiture, char sep) {
    SolaioSbalzo s;
    s.H = d.AltezzaSbalzo;
    s.s = d.SpessoreSoletta;
    s.bw = d.SpessoreNervatura;
    s.i = d.InterasseTravetti;
    s.peso_blocchi = d.SbalzoAlleggerito == 1 ? kPesoBlocchiSbalzo : kPesoPienoSbalzo;
    CarichiSbalzoLat r;
    r.carichi = CarichiPermanentiSbalzo(s, finiture);
    r.testo_g1 = TestoCasellaSbalzoLat(kSlCaricoG1, r.carichi.G1, sep);
    r.testo_g2 = TestoCasellaSbalzoLat(kSlCaricoG2, r.carichi.G2, sep);
    return r;
}

}  // namespace dunor
