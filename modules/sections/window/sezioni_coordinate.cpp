// The section window's coordinates dialog: its grids filled from the section, and what OK and
// "Applica" take back.
#include <algorithm>
#include <cmath>
#include <vector>

#include <filesystem>

#include "common/dxf_import/stato_dxf_import.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/sections/senso_orario.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/paths.h"

namespace dunor {

namespace {

std::vector<sez::FerroGriglia> FerriDi(const StratoFerri& s) {
    std::vector<sez::FerroGriglia> f;
    const long n = std::min<long>({static_cast<long>(s.NumeroFerri()), s.AscissaFerro.ubound(), s.OrdinataFerro.ubound(),
                                   s.DiametroFerro.ubound()});
    for (long i = 1; i <= n; ++i) f.push_back({s.AscissaFerro(i), s.OrdinataFerro(i), s.DiametroFerro(i)});
    return f;
}

}  // namespace

void Sezioni::collega_coordinate() {
    frm_coord_->Applica = [this](const sez::EsitoGriglia& e) { applica_coordinate(e); };
    frm_coord_->Modificato = [this] { DatiSezioneModificati(true); };
}

void Sezioni::SchedaCoordinate(int scheda) {
    if (scheda >= 0 && scheda < frm_coord_->tabCoord.Tabs()) frm_coord_->tabCoord.SetTab(scheda);
}

void Sezioni::TabellaVertici() {
    leggi_sezione_globale();
    const auto& sv = SezioneVerifica;
    sez::Contorno nocciolo;
    const int n = std::min<int>({sv.NumVerticiNocciolo, static_cast<int>(sv.XNocciolo.ubound()),
                                 static_cast<int>(sv.YNocciolo.ubound())});
    for (int i = 1; i <= n; ++i) nocciolo.push_back({sv.XNocciolo(i), sv.YNocciolo(i)});
    frm_coord_->TabellaVertici(dati_.Poligono, nocciolo);
}

void Sezioni::TabellaFerri() { frm_coord_->TabellaFerri(FerriDi(SezioneVerifica.FerriSup), FerriDi(SezioneVerifica.FerriInf)); }

void Sezioni::MostraCoordinate() {
    // The grids open on the section as it is now, never on an older table.
    auto& f = *frm_coord_;
    f.calcestruzzo = cmbMateriale.Text() == "Calcestruzzo";
    f.n1 = static_cast<int>(FerriDi(SezioneVerifica.FerriSup).size());
    f.n2 = static_cast<int>(FerriDi(SezioneVerifica.FerriInf).size());
    TabellaVertici();
    TabellaFerri();
    f.Show(platform::vbModal);
}

void Sezioni::applica_coordinate(const sez::EsitoGriglia& e) {
    leggi_sezione_globale();
    dati_.Poligono = e.poligono;
    if (frm_coord_->calcestruzzo) {
        // A bar given a new place by hand keeps it: it is locked, as a dragged bar is.
        const auto metti = [](StratoFerri& s, const std::vector<sez::FerroGriglia>& righe, std::vector<bool>& bloccati) {
            if (bloccati.size() < righe.size()) bloccati.resize(righe.size(), false);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const long k = static_cast<long>(i) + 1;
                if (k > s.AscissaFerro.ubound() || k > s.OrdinataFerro.ubound() || k > s.DiametroFerro.ubound()) break;
                if (std::abs(s.AscissaFerro(k) - righe[i].x) > 0.005 || std::abs(s.OrdinataFerro(k) - righe[i].y) > 0.005)
                    bloccati[i] = true;
                s.AscissaFerro(k) = righe[i].x;
                s.OrdinataFerro(k) = righe[i].y;
                s.DiametroFerro(k) = static_cast<std::int16_t>(righe[i].diametro);
            }
        };
        metti(dati_.FerriSup, e.sup, FerroBloccatoSup_);
        metti(dati_.FerriInf, e.inf, FerroBloccatoInf_);
    }
    PoligonoIniziato = 1;
    pubblica_sezione();
    DatiSezioneModificati(false);
    DisegnoSez();
    Geometria();
    if (!SezioneVerifica.TipoVerifica.empty()) Verifica();
}

// The outline of a DXF file chosen in the open dialog. A cancelled dialog or a refused file keeps
// the section as it was, a freehand outline under way included (it goes on from its vertices).
void Sezioni::ImportaDXF() {
    importazione_riuscita_ = false;
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto& cd = principale->control<platform::CommonDialog>("CommonDialog1");
    cd.SetCancelError(false);
    cd.SetFileName("");
    cd.SetDialogTitle("Dunor - Apri file .dxf");
    cd.SetFilter("*.dxf|*.DXF");
    cd.SetInitDir(ImportazioneDXF.PercorsoDXFImport.empty()
                      ? rt::map_path(Percorsi.PercorsoLavori).string()
                      : std::filesystem::path(ImportazioneDXF.PercorsoDXFImport).parent_path().string());
    if (!cd.ShowOpen() || cd.FileName().empty()) {
        Percorsi.DialogoAnnullato = true;
        return;
    }
    ImportazioneDXF.PercorsoDXFImport = cd.FileName();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(rt::map_path(cd.FileName()), ec)) {
        platform::MsgBox("File non trovato.", platform::vbExclamation, Caption());
        return;
    }
    if (!ImportaSezioneDXF()) {  // the section as it was
        platform::MsgBox(ImportazioneDXF.MessaggioDXF.empty() ? "File DXF non valido." : ImportazioneDXF.MessaggioDXF,
                         platform::vbExclamation, Caption());
        return;
    }
    PoligonoIniziato = 1;
    importazione_riuscita_ = true;
    leggi_sezione_globale();
    dati_.TipoSezione = SezioneVerifica.TipoSezione = "generica";
    dati_.ChiaveProfilo.clear();
    SezioneVerifica.ChiaveProfilo.clear();
    if (Tag() == "DisSez") SetTag("");
    pubblica_sezione();
    DatiSezioneModificati(false);
    DisegnoSez();
    Geometria();
}

}  // namespace dunor
