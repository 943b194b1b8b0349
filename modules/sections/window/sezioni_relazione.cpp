// The report of the section window: the section picture the report shows under its title, the
// record of the writers filled from the window after a check, the writer the check asks for,
// its messages, and the results window that shows the saved report.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/report/file_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/report/testo_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/window/immagine_relazione.h"
#include "modules/sections/window/sezioni.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor {

sez::FrmRisult& Sezioni::frmRisult() {
    if (!frm_risult_) {
        frm_risult_ = std::make_unique<sez::FrmRisult>(*Modulo.FinestraPrincipale);
        frm_risult_->Superata = [this] { return !FileRelazione.empty() && !OrigineRelazioneSezione.Corrente(FileRelazione); };
    }
    return *frm_risult_;
}

std::string Sezioni::FileRelazioneCompleto() const { return Percorsi.PercorsoLavori + "\\Doc\\" + FileRelazione; }

sez::ImmagineRelazione sez::ComponiImmagineRelazione(const platform::Image& vista, double ScalaSinistra,
                                                      double ScalaAlto, double s, double XMin, double XMax,
                                                      double YMin, double YMax) {
    ImmagineRelazione r;
    if (!(s > 0) || vista.empty()) return r;
    const relazione_sezione::DimensioniImmagine dim =
        relazione_sezione::DimensioniImmagineRelazione(XMin, XMax, YMin, YMax, s);
    if (dim.Larghezza <= 0 || dim.Altezza <= 0) return r;
    // The drawing shifted so that the section's box lies 150 pixels from the sides and 40 from
    // top and bottom; where it does not cover the picture, the drawing as it stands shows.
    const int dx = static_cast<int>(std::lround(relazione_sezione::kMargineImgX - (XMin - ScalaSinistra) / s));
    const int dy = static_cast<int>(std::lround(relazione_sezione::kMargineImgY - (ScalaAlto - YMax) / s));
    platform::Image img(dim.Larghezza, dim.Altezza, 0xFFFFFFFFu);
    const int vw = vista.width(), vh = vista.height();
    const std::uint32_t* v = vista.pixels().data();
    for (int y = 0; y < dim.Altezza; ++y) {
        std::uint32_t* row = img.pixels().data() + static_cast<std::size_t>(y) * dim.Larghezza;
        const int sy = y - dy;
        for (int x = 0; x < dim.Larghezza; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sy >= 0 && sx < vw && sy < vh) row[x] = v[static_cast<std::size_t>(sy) * vw + sx];
            else if (x < vw && y < vh) row[x] = v[static_cast<std::size_t>(y) * vw + x];
        }
    }
    r.immagine = std::move(img);
    r.DeltaX = dx;
    r.DeltaY = dy;
    return r;
}

bool Sezioni::CreaImgPerRelaz() {
    const std::string file = Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp";
    std::error_code ec;
    std::filesystem::remove(rt::map_path(file), ec);  // never an earlier section's picture
    const double w = Picture1.width_pixels();
    if (w <= 0 || disegno_.XMax <= disegno_.XMin || disegno_.YMax <= disegno_.YMin) return false;
    // Drawing units a pixel; the view's y axis points up, so its top is the largest y.
    const double s = std::fabs(Picture1.scale_width()) / w;
    const double alto = std::max(Picture1.scale_top(), Picture1.scale_top() + Picture1.scale_height());
    const sez::ImmagineRelazione r = sez::ComponiImmagineRelazione(Picture1.image(), Picture1.scale_left(), alto, s,
                                                                   disegno_.XMin, disegno_.XMax, disegno_.YMin,
                                                                   disegno_.YMax);
    if (r.immagine.empty()) return false;
    return r.immagine.save_bmp(rt::map_path(file).string());
}

relazione_sezione::FonteRelazioneSezione Sezioni::FonteRelazione(const relazione_sezione::EsitiVerificaSezione& esiti) {
    relazione_sezione::FonteRelazioneSezione f;
    f.dati = dati_;
    f.dati.TipoVerifica = SezioneVerifica.TipoVerifica;
    f.dati.TipoSezione = dati_.TipoSezione;
    f.materiali = esiti.materiali;
    sez::DatiGeoMasseCA g;
    g.contorno = dati_.Poligono;
    g.ferri = sez::FerriDiStrati(dati_.FerriInf, dati_.FerriSup);
    g.CoeffOmog = dati_.ValoriDati[6] > 0 ? dati_.ValoriDati[6] : 15;
    g.EscludiFerri = dati_.EscludiFerri != 0 || dati_.Materiale != "Calcestruzzo";
    f.proprieta = sez::GeoMasseCA(g);
    f.esiti = esiti;
    f.PercorsoLavori = Percorsi.PercorsoLavori;
    f.NomeFile = Percorsi.NomeFile;
    f.NomeFileBase = Percorsi.NomeFileBase;
    f.StampaIntest = Relazione.StampaIntest;
    f.StampaCoordVer = Relazione.StampaCoordVer;
    f.InserisciDominio = Relazione.InserisciDominio;
    f.Committente = Relazione.Committente;
    f.Intestazione = Relazione.Intestazione;
    f.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    f.Font = FontImpostazioni();
    const std::time_t ora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    localtime_r(&ora, &t);
    f.Giorno = t.tm_mday;
    f.Mese = t.tm_mon + 1;
    f.Anno = t.tm_year + 1900;
    f.BaseInferiore = riconoscimento_.BaseInf > 0 ? riconoscimento_.BaseInf : disegno_.Base;
    f.Altezza = disegno_.Altezza;
    f.ParzialeAbilitato = chkParziale.Enabled();
    f.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    f.ClasseAcciaio = ClasseAcciaio;
    f.FykAcciaio = dati_.ValoriDati[26];
    f.FtkAcciaio = dati_.ValoriDati[27];
    f.DiametroStaffe = std::to_string(frmAreaStaf().scelta().Diametro());
    f.BracciStaffe = std::to_string(frmAreaStaf().scelta().Bracci());
    f.NomiCombinazioni = NomiCombinazioni;
    f.CombinazioneScelta = Opz_comb_car[0].Value() ? 0 : Opz_comb_car[1].Value() ? 1 : -1;
    f.TipoLegnameTA = cmbLegnoTA.Text();
    f.CategoriaLegno = cmbCategoria.Text();
    f.TipoTorsione = TipoTorsione;
    return f;
}

void Sezioni::ScriviRelazione(bool valida, const relazione_sezione::EsitiVerificaSezione& esiti) {
    using relazione_sezione::ScrittoreRelazione;
    const ScrittoreRelazione chi =
        relazione_sezione::SceltaRelazione(SezioneVerifica.TipoVerifica, dati_.Materiale, dati_.MetodoVerifica);
    if (chi == ScrittoreRelazione::Nessuno) return;
    const std::string nome = relazione_sezione::NomeFileRelazione(Percorsi.NomeFile, Percorsi.NomeFileBase);
    if (!valida) {
        // A check that did not end leaves no report of an earlier state as this one's.
        std::error_code ec;
        std::filesystem::remove(rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + nome), ec);
        FileRelazione.clear();
        if (frm_risult_) {
            frm_risult_->Svuota();
            frm_risult_->ImpostaFile("");
        }
        return;
    }
    CreaImgPerRelaz();
    const relazione_sezione::DatiRelazioneSezione d = relazione_sezione::RiempiDatiRelazione(FonteRelazione(esiti));
    // A writer whose check gave the window no record of its own would print zeros as results.
    const bool senza_risultati = (chi == ScrittoreRelazione::TA && !esiti.ta) ||
                                 (chi == ScrittoreRelazione::Legno && !esiti.legno) ||
                                 (chi == ScrittoreRelazione::SL && dati_.Materiale == "Acciaio" && !d.Acciaio.Calcolati);
    // The section report turns the program's mathematical font to "Symbol", as every report table
    // does, and it stays so.
    if (!senza_risultati) Relazione.FontMatematico = "Symbol";
    const relazione_sezione::EsitoRelazioneSezione e =
        senza_risultati ? relazione_sezione::RelazioneNonDisponibile(d)
                        : relazione_sezione::ScriviRelazioneSezione(RTBox, d, dati_.MetodoVerifica);
    UltimaRelazione = e;
    if (chi == ScrittoreRelazione::SL && dati_.Materiale == "Acciaio" && d.Acciaio.Calcolati)
        MostraEsitoAcciaio(e, d.Acciaio.LunghezzeMancanti);
    for (const std::string& m : e.Messaggi) platform::MsgBox(m, platform::vbExclamation, Caption());
    if (!e.Salvata) {
        FileRelazione.clear();
        if (frm_risult_) {
            frm_risult_->Svuota();
            frm_risult_->ImpostaFile("");
        }
        return;
    }
    FileRelazione = e.FileRelazione;
    OrigineRelazioneSezione.Ricorda(FileRelazione);
    sez::FrmRisult& r = frmRisult();
    r.ImpostaFile(FileRelazioneCompleto());
    r.Carica();
}

void Sezioni::MostraEsitoAcciaio(const relazione_sezione::EsitoRelazioneSezione& e, bool lunghezze_mancanti) {
    sez::PannelloRisultati& pr = Risultati();
    const sez::EsitoAcciaioPannello a = sez::EsitoVerificaAcciaio(e.NumNonVerificate, e.RapportoMassimo, lunghezze_mancanti);
    const auto scrivi = [](platform::Label& l, const std::string& t, bool rosso) {
        l.SetCaption(t);
        l.SetForeColor(rosso ? platform::qb_color(12) : platform::qb_color(0));
    };
    if (pr.visibile() != sez::QuadroRis::Nessuno) scrivi(pr.Esito(pr.visibile()), a.Esito, a.Rosso);
    scrivi(pr.Esito(sez::QuadroRis::ClasseSez), a.Nota, true);
}

void Sezioni::RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima) {
    if (FileRelazione.empty()) return;
    const std::string nuova = relazione_sezione::NomeFileRelazione(Percorsi.NomeFile, Percorsi.NomeFileBase);
    const auto senza_relazione = [this] {
        FileRelazione.clear();
        if (frm_risult_) {
            frm_risult_->Svuota();
            frm_risult_->ImpostaFile("");
        }
    };
    // A report of the section before an edit stays with the project it was written for.
    if (!OrigineRelazioneSezione.Corrente(FileRelazione)) return senza_relazione();
    const RelazioneSeguita r = SeguiProgetto(lavori_prima, nome_prima, FileRelazione, Percorsi.PercorsoLavori,
                                             Percorsi.NomeFile, nuova);
    if (!r.Riuscita) {
        senza_relazione();
        platform::MsgBox(MessaggioRelazioneNonSeguita(r.File, ComandoRelazione()), platform::vbExclamation, Caption());
        return;
    }
    FileRelazione = nuova;
    OrigineRelazioneSezione.Ricorda(FileRelazione);
    if (!frm_risult_) return;
    frm_risult_->ImpostaFile(FileRelazioneCompleto());
    // The results window shows the report under its new name, its own edits kept.
    CambiaPosizioneFile(frm_risult_->RTBox, PosizioneFileRelazione(lavori_prima, nome_prima),
                        PosizioneFileRelazione(Percorsi.PercorsoLavori, Percorsi.NomeFile));
}

void Sezioni::MostraRisultati() {
    const std::string file = FileRelazioneCompleto();
    std::error_code ec;
    if (FileRelazione.empty() || !std::filesystem::is_regular_file(rt::map_path(file), ec)) {
        platform::MsgBox("File non trovato.", platform::vbExclamation, Caption());
        return;
    }
    sez::FrmRisult& r = frmRisult();
    r.ImpostaFile(file);
    r.Mostra();
}

void Sezioni::ChiudiRisultati() {
    if (frm_risult_ && frm_risult_->loaded()) platform::Unload(*frm_risult_);
}

}  // namespace dunor
