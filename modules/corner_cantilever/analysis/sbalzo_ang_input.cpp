#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"

#include "common/cantilevers/carichi_sbalzo.h"
#include "common/cantilevers/input_sbalzo.h"
#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

void AcquisisciParametriSbalzoAng(DatiSbalzoAng& d) {
    for (int i = 0; i < kNumCampiSbalzoAng; ++i)
        ValoreCampoSbalzoAng(d, i) = ValoreCasellaSbalzo(d.TestoDati[static_cast<std::size_t>(i)]);
}

std::string TestoCasellaSbalzoAng(int i, double v, char sep) {
    std::string t;
    switch (i) {
        case kSaCaricoPermStrutturale:
        case kSaCaricoPermNonStrutturale: t = rt::format_number(v, "0.0"); break;
        case kSaFcd:
        case kSaTauRd:
        case kSaFctd:
        case kSaFyd: t = rt::format_number(v, "0.00"); break;
        case kSaFyk: t = rt::format_number(v, "0"); break;
        default: t = rt::number_text(v); break;
    }
    return ConSeparatore(t, sep);
}

int SchedaCasellaSbalzoAng(int i) {
    if (i <= kSaCoeffOmog || (i >= kSaFcd && i <= kSaFyd)) return 0;
    if (i <= kSaAltezzaPilastro) return 1;
    return 2;
}

int ProssimaCasellaSbalzoAng(int scheda, int i, const std::function<bool(int)>& usabile) {
    constexpr CicloScheda cicli[kSchedeSbalzoAng] = {{0, 6}, {7, 12}, {13, kNumCampiSbalzoAng - 1}};
    return ProssimaCasellaSbalzo(cicli, kNumCampiSbalzoAng - 1, scheda, i, usabile);
}

std::optional<CasellaVuotaSbalzoAng> VerificaBaseValoriSbalzoAng(const DatiSbalzoAng& d) {
    const std::optional<int> i = PrimaCasellaVuota(d.TestoDati, kNumCampiSbalzoAng - 2);
    if (!i) return std::nullopt;
    return CasellaVuotaSbalzoAng{kCampoVuotoSbalzo, *i, SchedaCasellaSbalzoAng(*i)};
}

bool CasellaCarichiSbalzoAng(int i) {
    return i == kSaAltezzaSbalzo || i == kSaSpessoreSoletta || i == kSaSpessoreNervatura || i == kSaInterasseTravetti;
}

CarichiSbalzoAng AnalisiCarichiSbalzoAng(const DatiSbalzoAng& d, const FinitureScala& finiture, char sep) {
    SolaioSbalzo s;
    s.H = d.AltezzaSbalzo;
    s.s = d.SpessoreSoletta;
    s.bw = d.SpessoreNervatura;
    s.i = d.InterasseTravetti;
    s.peso_blocchi = kPesoBlocchiSbalzo;
    CarichiSbalzoAng r;
    r.carichi = CarichiPermanentiSbalzo(s, finiture);
    r.testo_g1 = TestoCasellaSbalzoAng(kSaCaricoPermStrutturale, r.carichi.G1, sep);
    r.testo_g2 = TestoCasellaSbalzoAng(kSaCaricoPermNonStrutturale, r.carichi.G2, sep);
    return r;
}

}  // namespace dunor
