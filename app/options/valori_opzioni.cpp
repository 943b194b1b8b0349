#include "app/options/valori_opzioni.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"

namespace dunor {

namespace {

using V = OpzioneModulo;

std::vector<V> unisci(std::initializer_list<std::initializer_list<V>> parti) {
    std::vector<V> v;
    for (const auto& p : parti) v.insert(v.end(), p.begin(), p.end());
    return v;
}

constexpr std::initializer_list<V> kFiniture = {V::Intonaco,      V::Massetto,      V::Pavimento,
                                                V::SpessIntonaco, V::SpessMassetto, V::SpessPavimento,
                                                V::PSIntonaco,    V::PSMassetto,    V::PSPavimento};
constexpr std::initializer_list<V> kMuratura = {V::Muratura,      V::MuraturaGeom, V::MuraturaPeso, V::AltMuratura,
                                                V::SpessMuratura, V::PSMuratura,   V::IncMuratura};
constexpr std::initializer_list<V> kTesti = {V::AltQuote, V::AltTesto, V::AltTitolo};

constexpr std::initializer_list<V> kTraveRovescia = {
    V::FiMinPrinc, V::FiMinPar, V::FiMinStaf, V::PassoMinStaf, V::NumSezCampata, V::AncorDiritto,
    V::AncorL, V::AncStaf, V::TaglioParete, V::TaglioSagomati, V::AltQuote, V::AltTesto, V::AltTitolo, V::TipoEstremi};
constexpr std::initializer_list<V> kSbalzi = {V::FiMinPrinc,  V::FiMinStaf,   V::PassoMinStaf, V::FiMinRipart,
                                              V::AncorUncino, V::AncorDiritto, V::AncStaf,     V::AncorL,
                                              V::Cordolo,     V::Lateriz};
constexpr std::initializer_list<V> kModuli8_15_17 = {V::FiMinPrinc, V::FiMinStaf, V::PassoMinStaf, V::NumSezCampata,
                                                     V::FiMinPar};

std::array<std::vector<V>, 21> tabella() {
    std::array<std::vector<V>, 21> t;
    t[1] = unisci({kFiniture,
                   {V::FiMinPrinc, V::FiMinStaf, V::PassoMinStaf, V::NumSezCampata, V::Tramezzi, V::IncTramezzi,
                    V::FiMinRipart, V::AncorUncino, V::AncorDiritto, V::AncorL, V::AncStaf, V::Cordolo, V::Lateriz,
                    V::LuceRipart},
                   kTesti,
                   {V::TipoEstremi}});
    t[2] = unisci({kMuratura, kTraveRovescia});
    t[3] = unisci({kFiniture, kSbalzi, kTesti});
    t[4] = t[3];
    t[5] = unisci({kFiniture,
                   {V::Tramezzi, V::IncTramezzi, V::PercentFe, V::FiMinPrinc, V::FiMinPar, V::FiMinStaf,
                    V::PassoMinStaf, V::AncorDiritto, V::AncorUncino, V::AncStaf, V::AncorL, V::Lateriz},
                   kTesti});
    t[6] = unisci({kTraveRovescia});
    t[7] = unisci({{V::FiMinPrinc, V::FiMinStaf, V::FiMinRipart, V::AncorDiritto, V::AncorUncino, V::AncorL,
                    V::AncStaf},
                   kTesti,
                   {V::TipoEstremi}});
    t[8] = unisci({kFiniture, kModuli8_15_17, kTesti});
    t[15] = t[8];
    t[17] = t[8];
    // The pile cap's project holds the footing's eleven options: all of them become working ones.
    t[8] = unisci({kFiniture, kModuli8_15_17, kTesti,
                   {V::FiMinRipart, V::AncorDiritto, V::AncorUncino, V::AncorL, V::AncStaf, V::TipoEstremi}});
    t[9] = unisci({{V::VincoliMf},
                   kFiniture,
                   {V::FiMinPrinc, V::FiMinStaf, V::PassoMinStaf, V::NumSezCampata, V::FiMinRipart, V::AncorUncino,
                    V::AncorDiritto, V::AncorL, V::Cordolo, V::Lateriz, V::LuceRipart},
                   kTesti,
                   {V::TipoEstremi}});
    t[10] = unisci({{V::VincoliMf, V::VincoliMt},
                    kFiniture,
                    {V::Tompagno, V::IncTompagno, V::FiMinPrinc, V::FiMinPar, V::FiMinRipart, V::FiMinStaf,
                     V::PassoMinStaf, V::AncorUncino, V::AncorDiritto, V::AncorL, V::AncStaf, V::TaglioParete,
                     V::TaglioSagomati, V::Lateriz, V::NumSezCampata},
                    kTesti,
                    {V::TipoEstremi}});
    t[11] = unisci({{V::StafZonaTrave, V::FiMinPrinc, V::FiMinStaf, V::PassoMinStaf, V::AncorUncino,
                     V::AncorDiritto, V::AncorL, V::AncStaf},
                    kTesti});
    t[12] = unisci({{V::FiMinPrinc, V::FiLegatura, V::FiMinStaf, V::PassoMinStaf, V::NumSezCampata, V::FiMinRipart,
                     V::AncorL},
                    kTesti});
    t[16] = unisci({kMuratura,
                    {V::FiMinPrinc, V::FiMinStaf, V::PassoMinStaf, V::FiMinPar, V::NumSezCampata, V::AncorUncino,
                     V::AncorDiritto, V::AncorL},
                    kTesti});
    t[18] = unisci({{V::FiMinPrinc, V::FiMinPar, V::FiMinRipart, V::FiMinStaf, V::PassoMinStaf, V::AncorDiritto,
                     V::AncorL, V::AncorUncino},
                    kTesti});
    return t;
}

// A working value that the calculations keep as a 16-bit whole number. One beyond 16 bits lies
// outside the option's bounds: it is kept whole as it stands, so that a save writes it back as it
// was read, and no run takes it (common/util/limiti_opzioni.h).
double intero(double v, const char*) {
    if (std::fabs(v) <= 32767) return rt::cint(v);
    return std::nearbyint(v);
}

void copia(StatoOpzioniModulo& o, V voce) {
    switch (voce) {
        case V::FiMinPrinc: o.FiMinPrinc = intero(o.OpzFiMinPrinc, "OpzFiMinPrinc"); break;
        case V::FiMinPar: o.FiMinPar = intero(o.OpzFiMinPar, "OpzFiMinPar"); break;
        case V::FiMinRipart: o.FiMinRipart = intero(o.OpzFiMinRipart, "OpzFiMinRipart"); break;
        case V::FiMinStaf: o.FiMinStaf = intero(o.OpzFiMinStaf, "OpzFiMinStaf"); break;
        case V::FiLegatura: o.FiLegatura = intero(o.OpzFiLegatura, "OpzFiLegatura"); break;
        case V::PassoMinStaf: o.PassoMinStaf = intero(o.OpzPassoMinStaf, "OpzPassoMinStaf"); break;
        case V::NumSezCampata: o.NumSezCampata = static_cast<int>(intero(o.OpzNumSez, "OpzNumSez")); break;
        case V::AncorDiritto: o.AncorDiritto = o.OpzAncorDiritto; break;
        case V::AncorL: o.AncorL = o.OpzAncorL; break;
        case V::AncorUncino: o.AncorUncino = o.OpzAncorUncino; break;
        case V::AncStaf: o.AncStaf = o.OpzAncStaf; break;
        case V::TipoEstremi: o.TipoEstremi = o.OpzTipoEstremi; break;
        case V::TaglioParete: o.TaglioParete = o.OpzTaglioParete; break;
        case V::TaglioSagomati: o.TaglioSagomati = o.OpzTaglioSagomati; break;
        case V::PercentFe: o.PercentFe = o.OpzPercentFe; break;
        case V::Cordolo: o.Cordolo = o.OpzCordolo; break;
        case V::Lateriz: o.Lateriz = o.OpzLateriz; break;
        case V::LuceRipart: o.LuceRipart = o.OpzLuceRipart; break;
        case V::AltQuote: o.AltQuote = o.OpzAltQuote; break;
        case V::AltTesto: o.AltTesto = o.OpzAltTesto; break;
        case V::AltTitolo: o.AltTitolo = o.OpzAltTitolo; break;
        case V::Intonaco: o.Intonaco = o.OpzIntonaco; break;
        case V::Massetto: o.Massetto = o.OpzMassetto; break;
        case V::Pavimento: o.Pavimento = o.OpzPavimento; break;
        case V::SpessIntonaco: o.SpessIntonaco = o.OpzSpessIntonaco; break;
        case V::SpessMassetto: o.SpessMassetto = o.OpzSpessMassetto; break;
        case V::SpessPavimento: o.SpessPavimento = o.OpzSpessPavimento; break;
        case V::PSIntonaco: o.PSIntonaco = o.OpzPSIntonaco; break;
        case V::PSMassetto: o.PSMassetto = o.OpzPSMassetto; break;
        case V::PSPavimento: o.PSPavimento = o.OpzPSPavimento; break;
        case V::Tramezzi: o.Tramezzi = o.OpzTramezzi; break;
        case V::IncTramezzi: o.IncTramezzi = o.OpzIncTramezzi; break;
        case V::Muratura: o.Muratura = o.OpzMuratura; break;
        case V::MuraturaGeom: o.MuraturaGeom = o.OpzMuraturaGeom; break;
        case V::MuraturaPeso: o.MuraturaPeso = o.OpzMuraturaPeso; break;
        case V::AltMuratura: o.AltMuratura = o.OpzAltMuratura; break;
        case V::SpessMuratura: o.SpessMuratura = o.OpzSpessMuratura; break;
        case V::PSMuratura: o.PSMuratura = o.OpzPSMuratura; break;
        case V::IncMuratura: o.IncMuratura = o.OpzIncMuratura; break;
        case V::Tompagno: o.Tompagno = o.OpzTompagno; break;
        case V::IncTompagno: o.IncTompagno = o.OpzIncTompagno; break;
        case V::VincoliMf: o.VincoliMf = o.OpzVincoliMf; break;
        case V::VincoliMt: o.VincoliMt = o.OpzVincoliMt; break;
        case V::StafZonaTrave: o.StafZonaTrave = o.OpzStafZonaTrave; break;
        case V::TipoCaricoFiniture: break;  // the program's, held by the window: no working copy
    }
}

}  // namespace

const std::vector<OpzioneModulo>& VociModulo(int modulo) {
    static const std::array<std::vector<V>, 21> t = tabella();
    static const std::vector<V> nessuna;
    return modulo >= 1 && modulo <= 20 ? t[static_cast<std::size_t>(modulo)] : nessuna;
}

void Agg_Parametri() {
    // Copied onto a scratch first, so that a value that cannot be copied leaves all as it was.
    StatoOpzioniModulo o = OpzioniModulo;
    for (V voce : VociModulo(Modulo.IndiceModulo)) copia(o, voce);
    OpzioniModulo = o;
}

}  // namespace dunor
