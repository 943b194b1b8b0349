#include "app/menu_sezioni.h"

#include <array>
#include <string>

#include "app/dunor.h"
#include "catalog/catalogo_profili.h"
#include "catalog/menu_profili.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/servizi_sezioni.h"

namespace dunor {

namespace {

// The items of "Verifiche" in menu order: the item, the code it puts into TipoVerifica and its
// group. One table both wires the items and marks them.
struct VoceVerifica {
    platform::Menu Dunor::*voce;
    std::string_view codice;
    bool tensioni_ammissibili;  // the allowable-stress group; the others are the limit states
};

constexpr std::array<VoceVerifica, 9> kVociVerifiche{{
    {&Dunor::MNU_Verif_TA_PressoFlessione, "TA_PresFles", true},
    {&Dunor::MNU_Verif_TA_FlesTag, "TA_FlesTag", true},
    {&Dunor::MNU_Verif_TA_TagTor, "TA_TagTor", true},
    {&Dunor::MNU_Verif_SLU_Dominio, "SLU_Dominio", false},
    {&Dunor::MNU_Verif_SLU_PressoFlessione, "SLU_PresFles", false},
    {&Dunor::MNU_Verif_SLU_FlesTag, "SLU_FlesTag", false},
    {&Dunor::MNU_Verif_SLU_TaglioTorsione, "SLU_TagTor", false},
    {&Dunor::MNU_Verif_SLE_Esercizio, "SLE_TensEserc", false},
    {&Dunor::MNU_Verif_SLE_Fessur, "SLE_Fessur", false},
}};

ConServiziSezioni* servizi_sezioni() {
    return dynamic_cast<ConServiziSezioni*>(Modulo.FormModulo);
}

// One mark per group: the item is checked, the others of its group unchecked, those of the
// other group keep theirs.
void scelta_verifica(Dunor& d, const VoceVerifica& scelta) {
    for (const VoceVerifica& v : kVociVerifiche)
        if (v.tensioni_ammissibili == scelta.tensioni_ammissibili) (d.*v.voce).SetChecked(&v == &scelta);
    auto& sv = SezioneVerifica;
    sv.TipoVerifica = std::string(scelta.codice);
    (scelta.tensioni_ammissibili ? sv.UltimaVerificaTA : sv.UltimaVerificaSL) = sv.TipoVerifica;
    if (ConServiziSezioni* s = servizi_sezioni()) s->GestioneControlli();
}

// The command word goes through the window's Tag, which gets its old value back afterwards.
void invia(std::string_view parola, int scheda = -1) {
    FinestraCalcolo* f = Modulo.FormModulo;
    if (!f) return;
    const std::string tag = f->Tag();
    if (scheda >= 0)
        if (ConServiziSezioni* s = servizi_sezioni()) s->SchedaCoordinate(scheda);
    f->SetTag(std::string(parola));
    f->CosaFare();
    f->SetTag(tag);
}

}  // namespace

void CollegaMenuSezioni(Dunor& d) {
    for (const VoceVerifica& v : kVociVerifiche) (d.*v.voce).Click = [&d, &v] { scelta_verifica(d, v); };
    d.MNU_Modifica_coordVert.Click = [] { invia("ImmissioneCoord", kSchedaVertici); };
    d.MNU_Modifica_coordFer.Click = [] { invia("ImmissioneCoord", kSchedaFerri); };
    d.MNU_Modifica_coordNoc.Click = [] { invia("ImmissioneCoord", kSchedaNocciolo); };
    d.MNU_Modifica_Ruota.Click = [] { invia("RuotaSez"); };
    d.MNU_Modifica_Sposta.Click = [] { invia("SpostaInOrigine"); };
    d.MNU_Modifica_Armatura.Click = [] { invia("Armatura"); };
    d.MNU_SezTipo.Click = [] {
        if (ConServiziSezioni* s = servizi_sezioni()) s->MostraSezioniTipo();
        SezioneVerifica.ChiaveProfilo.clear();  // no longer a catalogue profile
    };
    d.MNU_File_Importa.Click = [] {
        if (Modulo.IndiceModulo != 19) return;
        invia("ImportaDXF");
        // Only an outline just imported is moved to the origin.
        if (ConServiziSezioni* s = servizi_sezioni(); s && s->ImportazioneRiuscita()) invia("SpostaInOrigine");
    };
}

std::unique_ptr<MenuProfili> AttaccaMenuProfili(Dunor& d) {
    CaricaCatalogoProfili(Percorsi.PercorsoProgramma + "profili");
    return CostruisciMenuProfili(RadiciMenuProfili{
        &d.MNU_Profili_I, &d.MNU_Profili_HE, &d.MNU_Profili_DoppioT_Sald, &d.MNU_Profili_U_, &d.MNU_Profili_UPN_,
        &d.MNU_Profili_UAP_, &d.MNU_Profili_L_uguali_, &d.MNU_Profili_L_disuguali_, &d.MNU_Profili_Ttondi_,
        &d.MNU_Profili_Tvivi_, &d.MNU_Profili_Rotaie_, &d.MNU_Profili_Cave_, &d.MNU_Profili_Lamiere_});
}

}  // namespace dunor
