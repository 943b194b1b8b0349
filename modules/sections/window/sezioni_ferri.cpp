// The section window's bar layers dialog "Armatura": what it opens on, and what OK takes into
// the section (the layers, their options, every lock cleared and the section drawn again).
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/outlines/poligono.h"
#include "modules/sections/window/sezioni.h"

namespace dunor {

void Sezioni::collega_ferri() {
    auto& f = *frm_ferri_sez_;
    f.Valori = [this] { return valori_ferri(); };
    f.Sezione = [this] {
        leggi_sezione_globale();
        sez::SezionePerFerri s;
        if (dati_.Poligono.size() >= 3) s.poligono = sez::CopiaOraria(dati_.Poligono);
        s.TipoAcciaio = Materiali.TipoAcciaio.empty() ? dati_.TipoAcciaio : Materiali.TipoAcciaio;
        s.TipoSezione = dati_.TipoSezione;
        return s;
    };
    // "Sezione parzializzata" goes with the bars: off while they are excluded, and never for
    // the shear and torsion check or under the limit states (where the section is cracked).
    f.EscludiCambiato = [this](bool escludi) {
        const bool ta = !Option2.Value();
        chkParziale.SetEnabled(!escludi && ta && SezioneVerifica.TipoVerifica != "TA_TagTor");
    };
}

sez::ValoriFerriSez Sezioni::valori_ferri() {
    leggi_sezione_globale();
    sez::ValoriFerriSez v;
    const auto& d = dati_;
    v.CopriferroSup = d.CopriferroSup;
    v.CopriferroInf = d.CopriferroInf;
    v.ModoFerriSup = d.ModoFerriSup;
    v.ModoFerriInf = d.ModoFerriInf;
    v.AreaFeSup = d.AreaFeSup;
    v.AreaFeInf = d.AreaFeInf;
    v.IndFiSupMin = d.IndFiSupMin;
    v.IndFiInfMin = d.IndFiInfMin;
    v.FiUnicoSup = d.FiUnicoSup;
    v.FiUnicoInf = d.FiUnicoInf;
    v.NumFeSup1 = d.NumFeSup1;
    v.NumFeSup2 = d.NumFeSup2;
    v.NumFeInf1 = d.NumFeInf1;
    v.NumFeInf2 = d.NumFeInf2;
    v.IndFiSup1 = d.IndFiSup1;
    v.IndFiSup2 = d.IndFiSup2;
    v.IndFiInf1 = d.IndFiInf1;
    v.IndFiInf2 = d.IndFiInf2;
    v.NumFeAreaSup1 = d.NumFeAreaSup1;
    v.NumFeAreaSup2 = d.NumFeAreaSup2;
    v.NumFeAreaInf1 = d.NumFeAreaInf1;
    v.NumFeAreaInf2 = d.NumFeAreaInf2;
    v.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    v.OttimizzaRettangolare = OttimizzaRettangolare;
    v.EscludiFerri = d.EscludiFerri;
    v.FerriSup = SezioneVerifica.FerriSup;
    v.FerriInf = SezioneVerifica.FerriInf;
    v.BloccatoSup = FerroBloccatoSup_;
    v.BloccatoInf = FerroBloccatoInf_;
    return v;
}

void Sezioni::prendi_ferri(const sez::ValoriFerriSez& v) {
    auto& d = dati_;
    d.CopriferroSup = v.CopriferroSup;
    d.CopriferroInf = v.CopriferroInf;
    d.ModoFerriSup = v.ModoFerriSup;
    d.ModoFerriInf = v.ModoFerriInf;
    d.AreaFeSup = v.AreaFeSup;
    d.AreaFeInf = v.AreaFeInf;
    d.IndFiSupMin = v.IndFiSupMin;
    d.IndFiInfMin = v.IndFiInfMin;
    d.FiUnicoSup = v.FiUnicoSup;
    d.FiUnicoInf = v.FiUnicoInf;
    d.NumFeSup1 = v.NumFeSup1;
    d.NumFeSup2 = v.NumFeSup2;
    d.NumFeInf1 = v.NumFeInf1;
    d.NumFeInf2 = v.NumFeInf2;
    d.IndFiSup1 = v.IndFiSup1;
    d.IndFiSup2 = v.IndFiSup2;
    d.IndFiInf1 = v.IndFiInf1;
    d.IndFiInf2 = v.IndFiInf2;
    d.NumFeAreaSup1 = v.NumFeAreaSup1;
    d.NumFeAreaSup2 = v.NumFeAreaSup2;
    d.NumFeAreaInf1 = v.NumFeAreaInf1;
    d.NumFeAreaInf2 = v.NumFeAreaInf2;
    d.EscludiFerri = v.EscludiFerri;
    d.FerriSup = v.FerriSup;
    d.FerriInf = v.FerriInf;
    SezioneVerifica.ArmaturaPerimetrale = v.ArmaturaPerimetrale;
    OttimizzaRettangolare = v.OttimizzaRettangolare;
    pubblica_sezione();
}

bool Sezioni::MostraFerriSez() {
    auto& f = *frm_ferri_sez_;
    f.SetTag("");
    f.Show(platform::vbModal);
    return f.Tag() == "OK";
}

// "Armatura": the locks stay as they are while the dialog is open, so that Annulla finds them;
// OK frees every bar and lays them all afresh.
void Sezioni::Armatura() {
    if (!MostraFerriSez()) return;
    prendi_ferri(frm_ferri_sez_->modello().valori());
    FerroBloccatoSup_.assign(static_cast<std::size_t>(std::max(0, dati_.FerriSup.NumeroFerri())), false);
    FerroBloccatoInf_.assign(static_cast<std::size_t>(std::max(0, dati_.FerriInf.NumeroFerri())), false);
    DatiSezioneModificati(false);
    GestioneControlli();
    chkBloccaArm.SetValue(platform::vbUnchecked);
    dati_.BloccaArmature = 0;
    if (SezioneVerifica.NumVerticiPoligono > 2 && TrascinaVertice == 0) DisegnoSez();
}

}  // namespace dunor
