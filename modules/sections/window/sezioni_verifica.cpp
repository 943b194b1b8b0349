// The run of the checks of the section window: the plan of the driver (its refusals first), each
// planned check on the data of the window, the results panel filled from the records, the M-N
// domain window and the kmod dialog. A refused or failed check leaves its frame with empty
// boxes and VerificaEseguita false: no number of an earlier section is shown as current.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/report/stato_relazione.h"
#include "common/stato_unita.h"
#include "modules/sections/checks/dominio_mn.h"
#include "modules/sections/checks/esercizio_fessurazione.h"
#include "modules/sections/checks/flessione_slu.h"
#include "modules/sections/checks/messaggi_verifica.h"
#include "modules/sections/checks/proprieta_omogenee.h"
#include "modules/sections/checks/taglio_torsione_slu.h"
#include "modules/sections/checks/verifica_sezione.h"
#include "modules/sections/checks/verifica_ta.h"
#include "modules/sections/checks/verifiche_comuni.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

std::string F(double v, const char* formato) { return rt::format_number(v + 0.0, formato); }

const char* NomePasso(sez::PassoVerifica p) {
    switch (p) {
        case sez::PassoVerifica::LegnoSL: return "Verifica agli stati limite della sezione in legno";
        case sez::PassoVerifica::StabilitaAcciaio: return "Verifica di stabilità della sezione in acciaio";
        default: return "Verifica";
    }
}

}  // namespace

sez::PannelloRisultati& Sezioni::Risultati() {
    // Over the lower left corner of the view: the panel at the right has no room left for it.
    if (!risultati_) risultati_ = std::make_unique<sez::PannelloRisultati>(*this, 60, 4500);
    risultati_->Posiziona(Picture1.left_twips() + 60, Picture1.top_twips() + Picture1.height_twips() - 60);
    return *risultati_;
}

sez::FrmKmod& Sezioni::frmKmod() {
    if (!frm_kmod_) {
        frm_kmod_ = std::make_unique<sez::FrmKmod>();
        frm_kmod_->Conferma = [this](const sez::SceltaKmod& s) {
            SezioneVerifica.Kmod = s.Kmod;
            dati_.ClasseServizio = s.ClasseServizio;
            dati_.ClasseDurataCarico = s.ClasseDurataCarico;
        };
    }
    return *frm_kmod_;
}

sez::Dominio& Sezioni::dominio() {
    if (!dominio_) dominio_ = std::make_unique<sez::Dominio>();
    return *dominio_;
}

void Sezioni::MostraKmod() {
    sez::FrmKmod& f = frmKmod();
    f.Prepara(SezioneVerifica.Kmod);
    f.Show(platform::vbModal);
    txtKmod.SetText(SezioneVerifica.Kmod == 0 ? std::string() : rt::number_text(SezioneVerifica.Kmod));
}

void Sezioni::Verifica() {
    leggi_sezione_globale();
    VerificaEseguita = false;
    SezioneVerifica.SezioneVerificata = false;
    const auto& v = dati_.ValoriDati;
    const std::string tipo = SezioneVerifica.TipoVerifica;

    sez::DatiDriver dd;
    dd.TipoVerifica = tipo;
    dd.Materiale = dati_.Materiale;
    dd.MetodoVerifica = dati_.MetodoVerifica;
    dd.DatiCaricati = DatiCaricati == 1 ? 1 : 0;
    dd.InserisciDominio = Relazione.InserisciDominio;
    dd.contorno = dati_.Poligono;
    dd.FerriInf = dati_.FerriInf;
    dd.FerriSup = dati_.FerriSup;
    dd.EscludiFerri = dati_.EscludiFerri;
    dd.Kmod = SezioneVerifica.Kmod;
    const sez::PianoVerifica piano = sez::PianificaVerifica(dd);

    sez::DatiQuadroRis dq;
    dq.TipoVerifica = tipo;
    dq.Materiale = dati_.Materiale;
    dq.EscludiFerri = dati_.EscludiFerri;
    dq.Parziale = chkParziale.Value() == platform::vbChecked && chkParziale.Enabled() ? 1 : 0;
    dq.Taglio = v[13];
    dq.MomentoTorcente = v[18];
    dq.SistemaUniMis = Unita.SistemaUniMis;
    dq.CombinazioneCarichi = Opz_comb_car[1].Value() ? 1 : 0;

    if (!piano.ammessa) {
        Risultati().Pulisci();
        // The section stays as it is, drawn as it was: nothing of it is redone.
        if (!piano.messaggio.empty()) sez::MostraMessaggioVerifica(piano.messaggio);
        return;
    }
    Geometria();
    CalcolaMateriali();

    const std::vector<sez::FerroSezione> ferri = sez::FerriDiStrati(dati_.FerriInf, dati_.FerriSup);
    sez::DatiFlessioneSLU df;
    df.contorno = dati_.Poligono;
    df.FerriInf = dati_.FerriInf;
    df.FerriSup = dati_.FerriSup;
    df.EscludiFerri = dati_.EscludiFerri;
    df.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    df.TipoSezione = dati_.TipoSezione;
    df.SezioneSimmetrica = riconoscimento_.SezioneSimmetrica;
    df.N = v[12];
    df.M = v[10];

    std::map<int, std::string> valori;
    std::optional<sez::DiagrammaTaglio> diagramma;  // of the allowable-stress shear check
    std::vector<std::string> messaggi;
    relazione_sezione::EsitiVerificaSezione esiti;  // what the report of the run reads
    bool valida = true, mostra = true;
    sez::QuadroRisultati quadro;
    auto prendi = [&messaggi](const std::vector<std::string>& m) { messaggi.insert(messaggi.end(), m.begin(), m.end()); };

    for (const sez::PassoVerifica passo : piano.passi) {
        switch (passo) {
            case sez::PassoVerifica::EseguiTA:
            case sez::PassoVerifica::PassoTA_SLU: {
                if (passo == sez::PassoVerifica::EseguiTA && tipo.rfind("TA", 0) != 0) break;
                sez::DatiVerificaTA d;
                d.TipoVerifica = tipo.rfind("TA", 0) == 0 ? tipo : "TA_PresFles";
                d.Materiale = dati_.Materiale;
                d.contorno = dati_.Poligono;
                d.ferri = ferri;
                d.CoeffOmog = v[6] > 0 ? v[6] : 15;
                d.EscludiFerri = dati_.EscludiFerri != 0;
                d.Parziale = dq.Parziale == 1 && dati_.Materiale == "Calcestruzzo";
                d.N = v[12];
                d.Mx = v[10];
                d.My = v[11];
                d.Tolleranza = TolleranzaAsseNeutro;
                if (d.TipoVerifica != "TA_PresFles") {
                    sez::DatiTaglioTA t;
                    t.Taglio = v[13];
                    t.MomentoTorcente = v[18];
                    t.Materiale = dati_.Materiale;
                    t.TipoSezione = dati_.TipoSezione;
                    t.CoeffOmog = d.CoeffOmog;
                    t.EscludiFerri = d.EscludiFerri;
                    t.AreaStaffe = v[19];
                    t.PassoStaffe = v[20];
                    t.CopriferroSup = dati_.CopriferroSup;
                    t.AreaFeInf = sez::AreaStrato(dati_.FerriInf);
                    t.ParzialeAttivo = d.Parziale;
                    t.SistemaUniMis = Unita.SistemaUniMis;
                    t.TipoAcciaio = dati_.TipoAcciaio;
                    t.TauC0 = v[3];
                    t.TauC1 = v[4];
                    t.TauTorsione = v[5];
                    t.SigmaFeAmm = v[2];
                    t.AltezzaTesto = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;
                    d.taglio = t;
                }
                const sez::EsitoVerificaTA e = sez::VerificaTA(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.ta = relazione_sezione::EsitiVerificaSezione::TA{d, e};
                valori[0] = F(e.tensioni.SigmaMax, "#0.#0");
                valori[1] = F(e.tensioni.SigmaMin, "#0.#0");
                valori[2] = F(std::abs(e.tensioni.SigmaFerroMax), "#0.#0");
                valori[3] = F(e.tensioni.ProfAsseNeutro, "#0.#0");
                if (e.taglio) {
                    if (!e.taglio->valido) valida = false;
                    else {
                        for (const auto& [i, t] : e.taglio->caselle) valori[i] = t;
                        if (!e.taglio->diagramma.punti.empty()) diagramma = e.taglio->diagramma;
                    }
                }
                break;
            }
            case sez::PassoVerifica::DominioMN: {
                const sez::DominioMN dm = sez::CalcolaDominio(df);
                if (!dm.valido) {
                    messaggi.push_back(dm.messaggio);
                    valida = false;
                    break;
                }
                if (tipo != "SLU_Dominio") break;  // only its picture for the report
                sez::DatiFinestraDominio w;
                w.dominio = dm;
                w.SforzoNormale = v[12];
                w.Momento = v[10];
                w.SistemaUniMis = Unita.SistemaUniMis;
                const sez::DidascalieDominio l = sez::DidascalieSezioneDominio(
                    dati_.TipoSezione, riconoscimento_.BaseInf > 0 ? riconoscimento_.BaseInf : disegno_.Base,
                    disegno_.Altezza, dati_.Materiale, dati_.EscludiFerri, SezioneVerifica.ArmaturaPerimetrale,
                    dati_.FerriSup, dati_.FerriInf);
                w.Didascalia1 = l.Lb1;
                w.Didascalia2 = l.Lb2;
                w.Didascalia3 = l.Lb3;
                quadro = sez::GestioneRisultati(dq);
                Risultati().Mostra(quadro, {});
                mostra = false;
                DisegnoSez();
                sez::MostraMessaggiVerifica(messaggi);
                messaggi.clear();
                VerificaEseguita = true;
                sez::Dominio& finestra = dominio();
                finestra.Imposta(w);
                finestra.Show(platform::vbModal);
                break;
            }
            case sez::PassoVerifica::FlessioneSLU: {
                const sez::EsitoFlessioneSLU e = sez::FlessioneSLU(df);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.flessione = e;
                esiti.SigmaAcciaioTeso = std::abs(RisultatiSLU.SigmaAcciaioTeso);
                quadro = sez::GestioneRisultati(dq);
                quadro.Didascalie[6] = "y " + e.Didascalia16;
                quadro.Didascalie[7] = "ε " + e.Didascalia18;
                quadro.Didascalie[8] = "ε " + e.Didascalia19;
                quadro.Didascalie[9] = e.Didascalia20;
                if (e.SoloGradoSicurezza) {
                    valori[9] = F(e.GradoSicurezza, "#0.#0");
                    break;
                }
                if (e.MostraY) valori[6] = F(e.YAsseNeutro, "#0.00");
                else {
                    quadro.Nascoste.insert(6);
                    quadro.Esito = e.Didascalia16;  // "Sezione tutta compressa" / "tutta tesa"
                }
                valori[7] = F(e.Valore18, "#0.#000");
                valori[8] = F(e.Valore19, "#0.#000");
                valori[9] = F(e.GradoSicurezza, "#0.#0");
                break;
            }
            case sez::PassoVerifica::PreparaTaglio:
                break;
            case sez::PassoVerifica::TaglioTorsioneSLU: {
                sez::DatiTaglioSLU d;
                d.contorno = dati_.Poligono;
                d.FerriInf = dati_.FerriInf;
                d.FerriSup = dati_.FerriSup;
                d.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
                d.Taglio = v[13];
                d.MomentoTorcente = v[18];
                d.SforzoNormale = v[12];
                d.MomentoX = v[10];
                d.AreaStaffe = v[19];
                d.BracciStaffe = frmAreaStaf().scelta().Bracci();
                d.PassoStaffe = v[20];
                d.CopriferroSup = dati_.CopriferroSup;
                d.CopriferroInf = dati_.CopriferroInf;
                d.ProfiloAperto = opzProfilo[0].Value();
                d.SistemaUniMis = Unita.SistemaUniMis;
                const sez::EsitoTaglioSLU e = sez::VerificaTaglioCA_SLU(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.taglio = e;
                valori.insert(e.caselle.begin(), e.caselle.end());
                quadro = sez::GestioneRisultati(dq);
                quadro.Esito = e.Esito;
                quadro.EsitoRosso = !e.SezioneVerificata || !e.TaglioVerificato;
                SezioneVerifica.SezioneVerificata = e.SezioneVerificata && e.TaglioVerificato;
                break;
            }
            case sez::PassoVerifica::Fessurazione:
            case sez::PassoVerifica::TensioniEsercizio: {
                sez::DatiEsercizio d;
                d.contorno = dati_.Poligono;
                d.FerriInf = dati_.FerriInf;
                d.FerriSup = dati_.FerriSup;
                d.CopriferroSup = dati_.CopriferroSup;
                d.CopriferroInf = dati_.CopriferroInf;
                d.N = v[12];
                d.M = v[10];
                d.CoeffOmog = v[6] > 0 ? v[6] : 15;
                d.TipoSezione = dati_.TipoSezione;
                d.TipoAcciaio = dati_.TipoAcciaio;
                d.SpessoreAlaT = riconoscimento_.SpessoreAlaT;
                d.DiametroStaffe = frmAreaStaf().scelta().Diametro();
                d.Combinazione = dq.CombinazioneCarichi;
                d.SistemaUniMis = Unita.SistemaUniMis;
                const sez::EsitoEsercizio e = passo == sez::PassoVerifica::Fessurazione ? sez::VerificaSLE_Fessur(d)
                                                                                        : sez::VerificaSLE_Eserc(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.esercizio = e;
                valori.insert(e.caselle.begin(), e.caselle.end());
                SezioneVerifica.SezioneVerificata = e.SezioneVerificata;
                dq.SezioneVerificata = e.SezioneVerificata;
                break;
            }
            case sez::PassoVerifica::LegnoSL:
            case sez::PassoVerifica::StabilitaAcciaio:
                // These checks are not wired to the window yet: say so, claim nothing.
                messaggi.push_back(std::string(NomePasso(passo)) + ": funzione non ancora disponibile in questa versione.");
                valida = false;
                break;
            case sez::PassoVerifica::RelazioneSL:
            case sez::PassoVerifica::RelazioneTA:
            case sez::PassoVerifica::RelazioneLegno:
                break;  // the reports are written by the report writers, not by this window
        }
        if (!valida) break;
    }

    if (mostra) {
        if (quadro.quadro == sez::QuadroRis::Nessuno) quadro = sez::GestioneRisultati(dq);
        if (!valida) {
            valori.clear();
            quadro.Esito.clear();
        }
        Risultati().Mostra(quadro, valori);
        DisegnoSez();
        // The shear stress diagram over the section, on the view.
        if (valida && diagramma && Disegno.PicDisegno == &Picture1) {
            const double h = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;
            sez::DisegnaDiagrammaTaglio(*diagramma, h);
            Picture1.refresh();
        }
        sez::MostraMessaggiVerifica(messaggi);
        VerificaEseguita = valida;
        ScriviRelazione(valida, esiti);
    } else {
        sez::MostraMessaggiVerifica(messaggi);
        if (!valida) VerificaEseguita = false;
    }
}

}  // namespace dunor
