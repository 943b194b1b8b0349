#pragma once
// The modal dialog "Parametri Sismici": the site (coordinates, municipality by name or ISTAT
// code, island), the four grid points and the averaged hazard values, the limit state, soil,
// topography and h/H, nominal life and use class, the six kinds of calculation with their
// factors, the period, the results and the map of Italy with the site. It reads ValoriSismici
// when it opens and writes it on OK; "Annulla" leaves it.
//
// The numbers are the plain functions of calcolo_sismico.h over the record StatoDatiSismici;
// the window moves its controls into it and shows what they give. The handlers call one
// another as the controls' own events do when the dialog writes a box or a list; one user
// action runs its search and its recalculation once, at its end (see Azione).
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/sismica/calcolo_sismico.h"
#include "dialogs/sismica/scambio_sismico.h"
#include "platform/ui/ui.h"

namespace dunor {

// The number key filter of txtCsi, txtVitaNom, txtTvibr and txtCellaDati: Backspace passes, "."
// and "," become the decimal comma (refused when the text has one), digits pass except a 0 that
// would make a second leading zero; every other key (the minus sign too) becomes 0.
void FiltroTastoNumerico(const std::string& testo, int caret, int& key);

// The cell (row, column) of a grid under (x, y), twips from its corner, from the column widths
// and row heights; -1, -1 outside every cell.
struct CellaGriglia {
    int Riga = -1, Colonna = -1;
};
CellaGriglia CellaSotto(const platform::Grid& g, double x, double y);

// The map of Italy: kilometres east and south of its top left corner.
inline constexpr double kLonRif = 12.49, kLatRif = 41.908;
inline constexpr double kKmGrado = 3600.0 * 6376.0 / 206265.0;
inline constexpr double kLarghezzaCartina = 1120 - 9, kAltezzaCartina = 1310 + 15;
inline constexpr double kXRif = kLarghezzaCartina / 2 - 9.0 / 2, kYRif = kAltezzaCartina / 2 - 15.0 / 2;
struct PuntoCartina {
    double x = 0, y = 0;
};
PuntoCartina ProiezioneCartina(double lon, double lat);
// The inverse, as the map's read-out gives it.
struct CoordinateCartina {
    double Lon = 0, Lat = 0;
};
CoordinateCartina LetturaCartina(double x, double y);
// The nodes of the hazard grid as light dots, each on the pixel a point drawn at its projection
// takes on `cartina` (scaled to the map), over the white of the map: the whole grid is one picture.
platform::Image ImmagineReticolo(const std::vector<NodoSismico>& nodi, const platform::Surface& cartina);

class DatiSismici final : public platform::Form {
public:
    // `archivio` open; `muro`: the caller is the retaining wall (OK adds its coefficients).
    DatiSismici(ArchivioSismico archivio, std::string tipo_muro, bool muro);

    // ---- what tests and callers read
    const StatoDatiSismici& Stato() const { return s_; }
    bool ChiusoConOK() const { return chiuso_con_ok_; }
    int RicercheEseguite() const { return ricerche_; }
    bool RicercaAbilitata() const { return ricerca_abilitata_; }

    // ---- controls
    std::array<platform::OptionButton*, 4> opzInput;
    platform::OptionButton opzInput0{*this, "opzInput", 0};
    platform::OptionButton opzInput1{*this, "opzInput", 1};
    platform::OptionButton opzInput2{*this, "opzInput", 2};
    platform::OptionButton opzInput3{*this, "opzInput", 3};
    platform::Label lblLON{*this, "lblLON"};
    platform::TextBox txtLON{*this, "txtLON"};
    platform::Label lblLAT{*this, "lblLAT"};
    platform::TextBox txtLAT{*this, "txtLAT"};
    platform::ComboBox cmbNomeComune{*this, "cmbNomeComune"};
    platform::ComboBox cmbIstatComune{*this, "cmbIstatComune"};
    platform::Label Lb_NomeIstat{*this, "Lb_NomeIstat"};
    platform::ComboBox cmbIsole{*this, "cmbIsole"};

    platform::Grid Grid4punti{*this, "Grid4punti"};
    platform::Grid GridMedia{*this, "GridMedia"};
    platform::PictureBox picPunti{*this, "picPunti"};
    platform::PictureBox picCartina{*this, "picCartina"};

    platform::Grid GridDati{*this, "GridDati"};
    platform::ComboBox cmbDati{*this, "cmbDati"};
    platform::TextBox txtCellaDati{*this, "txtCellaDati"};

    platform::Label lblVitaNom{*this, "lblVitaNom"};
    platform::Label lblVitaNomPedice{*this, "lblVitaNomPedice"};
    platform::TextBox txtVitaNom{*this, "txtVitaNom"};
    platform::Label lblClasseUso{*this, "lblClasseUso"};
    platform::ComboBox cmbClasseUso{*this, "cmbClasseUso"};
    platform::Label lblSpettro{*this, "lblSpettro"};
    platform::ComboBox cmbSpettro{*this, "cmbSpettro"};
    platform::Label lblZona{*this, "lblZona"};
    platform::Label lb_ZS{*this, "lb_ZS"};

    platform::Frame Frame_SEO{*this, "Frame_SEO"};
    platform::Label lblCsi{Frame_SEO, "lblCsi"};  // the picture of ξ
    platform::Label lblCsiUnita{Frame_SEO, "lblCsiUnita"};
    platform::TextBox txtCsi{Frame_SEO, "txtCsi"};
    platform::Label lblQEO{Frame_SEO, "lblQEO"};
    platform::TextBox txt_q_EO{Frame_SEO, "txt_q_EO"};
    platform::Label lblEtaEO{Frame_SEO, "lblEtaEO"};
    platform::Label lb_eta_EO{Frame_SEO, "lb_eta_EO"};

    platform::Frame Frame_SIO{*this, "Frame_SIO"};
    platform::OptionButton Option1{Frame_SIO, "Option1"};
    platform::TextBox txt_q_IO{Frame_SIO, "txt_q_IO"};
    platform::OptionButton Option2{Frame_SIO, "Option2"};
    platform::TextBox txt_qo_IO{Frame_SIO, "txt_qo_IO"};
    platform::CheckBox chkRegolarita{Frame_SIO, "chkRegolarita"};
    platform::Label lblEtaIO{Frame_SIO, "lblEtaIO"};
    platform::Label lb_eta_IO{Frame_SIO, "lb_eta_IO"};

    platform::Frame Frame_SPV{*this, "Frame_SPV"};
    platform::Label lblQPV{Frame_SPV, "lblQPV"};
    platform::TextBox txt_q_PV{Frame_SPV, "txt_q_PV"};
    platform::Label lblEtaPV{Frame_SPV, "lblEtaPV"};
    platform::Label lb_eta_PV{Frame_SPV, "lb_eta_PV"};

    platform::Label lblTvibr{*this, "lblTvibr"};
    platform::Label lblTvibrPedice{*this, "lblTvibrPedice"};
    platform::TextBox txtTvibr{*this, "txtTvibr"};
    platform::Label lblSpettroVal{*this, "lblSpettroVal"};
    platform::Label lb_1spettro{*this, "lb_1spettro"};
    platform::TextBox txtSpettro{*this, "txtSpettro"};

    platform::Grid GridRis{*this, "GridRis"};

    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

    // ---- the routines of the dialog
    void SettaggioGriglie();
    void CaricaDati();
    void MostraPunti();

private:
    // One user action: handlers that run inside it (the dialog's own writes) only ask for the
    // search or the recalculation, which run once when the outermost action ends.
    class Azione {
    public:
        explicit Azione(DatiSismici& d);
        ~Azione() noexcept(false);
        Azione(const Azione&) = delete;
        Azione& operator=(const Azione&) = delete;

    private:
        DatiSismici& d_;
        bool esterna_;
    };
    friend class Azione;

    void Disponi();
    void Collega();  // the controls' events, group by group:
    void CollegaFinestra();
    void CollegaSito();
    void CollegaCaselleNumeriche();
    void CollegaCartina();
    void CollegaSpettro();
    void CollegaFattori();
    void CollegaGrigliaDati();
    void CollegaPulsanti();
    bool Caricato() const;
    bool CelleComplete() const;
    void ChiediRicerca() { ricerca_chiesta_ = true; }
    void ChiediRicalcolo();  // under the recalculation rule
    void Esegui();           // what the action asked for
    void Cerca();            // search (and the full recalculation when the cells allow)
    void Ricalcola();        // recalculation from the values of the last search
    void Mostra(const std::vector<std::string>& messaggi);
    void MostraRisultati();
    void DisegnaCartina();
    void SimboloCella(platform::Grid& g, int r, int c, const std::string& simbolo);
    void SitoAzzerato();

    void opzInput_Click(int index);
    void ScriviCoordinate(int posizione, bool disabilita_ricerca);
    void Comune_Click(bool istat);
    void Coordinate_Change();
    void cmbSpettro_Click();
    void AbilitaSpettro();
    void Regolarita(bool option1);
    void ApriEditorCella(bool lunghe);
    void txtCellaDati_Change();
    void cmdOK_Click();
    void TooltipGriglia(platform::Grid& g, float x, float y);

    ArchivioSismico archivio_;
    bool muro_;
    StatoDatiSismici s_;
    CalcoliEseguiti eseguiti_;
    bool caricato_ = false;          // FormCaricato of the dialog
    bool ricerca_abilitata_ = false; // RicercaAbilitata
    bool chiuso_con_ok_ = false;
    int ricerche_ = 0;
    int profondita_ = 0;             // nesting of Azione
    bool ricerca_chiesta_ = false, ricalcolo_chiesto_ = false;
    std::map<std::tuple<const platform::Grid*, int, int>, std::string> simboli_;  // shown in pictures
    platform::Image reticolo_;       // the grid's dots on picCartina, made at the first drawing
};

// Shows the dialog modally over the open window, restored from ValoriSismici; true when OK
// closed it (the array written), false for "Annulla" or a database that cannot be opened (its
// message shown, the array unchanged). tipo_muro: the calling wall's kind ("Muro di cantina" …),
// empty from other callers.
bool ApriDatiSismici(const std::string& tipo_muro);

}  // namespace dunor
