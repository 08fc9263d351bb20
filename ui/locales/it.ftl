# Testi delle schermate in italiano.
# Le schermate usano anche messaggi del motore: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* e resumo-*.

## Barra superiore
tb-privado = Ciò che incolli non lascia il computer
tb-idioma = Lingua
tb-tema = Tema chiaro/scuro
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci
tb-fechar = Chiudi

## Menu laterale
nav-secoes = Sezioni
nav-conferir = Verifica
nav-conferir-sub = Messaggio, link, e-mail, boleto, PIX
nav-jacai = Sono caduto nella truffa
nav-jacai-sub = Cosa fare adesso, passo dopo passo
nav-historico = Cronologia
nav-historico-sub = Verifiche di questo computer
nav-dicas = Come proteggersi
nav-dicas-sub = Sei regole che evitano quasi ogni truffa
rail-versao = versione { $versao }

## Verifica
conf-eyebrow = Verifica prima di cliccare o pagare
conf-titulo = Hai ricevuto qualcosa di strano? Incollalo qui e guarda i segnali di truffa
conf-lead = Messaggio WhatsApp o SMS, link, e-mail, linea digitabile del boleto, codice PIX copia e incolla o chiave PIX. L'app verifica sul tuo computer e spiega ogni segnale, senza aprire il link e senza inviare nulla su internet.
conf-entrada = Cosa hai ricevuto
conf-entrada-ph =
    Es.: Ciao mamma, ho cambiato numero. Mi fai un PIX urgente?
    Oppure: https://rastreio-correios.entrega-retida.top/pagar-taxa
    Oppure la linea del boleto: 34191.79001 01043.510047 ...
conf-colado-titulo = Testo incollato ({ $tamanho })
conf-colado-texto = È troppo grande per mostrarlo qui, ma verrà verificato per intero, insieme a ciò che scrivi sotto.
conf-colado-limpar = Cancella
conf-colando = Incollo il testo…
conf-valor = Quanto ti aspettavi di pagare? (facoltativo)
conf-conferir = Verifica
conf-abrir-arquivo = Apri e-mail o boleto
conf-arquivos = E-mail salvata (.eml), boleto in PDF o chat esportata (.txt)
prom-1-titulo = Niente va su internet
prom-1-texto = La verifica si fa sul computer. Il link non viene aperto e l'allegato non viene eseguito.
prom-2-titulo = Ogni segnale spiegato
prom-2-texto = Vedi il perché e il passaggio che ha attirato l'attenzione, per decidere con calma.
prom-3-titulo = Nessuna falsa certezza
prom-3-texto = L'app non dice mai che qualcosa è "sicuro": al massimo, che non ha trovato segnali noti.

## Errori
err-vazio = Incolla nel riquadro il messaggio, il link, la linea del boleto o il codice PIX.
err-nao-existe = Non troviamo { $nome }. È stato spostato o eliminato?
err-leitura = Impossibile leggere { $nome } ({ $mensagem }).
err-leitura-arquivo = Impossibile leggere il file ({ $mensagem }).
err-gravacao = Impossibile salvare { $nome }: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Testo incollato: { $mensagem }.
err-rede = Impossibile consultare internet ({ $mensagem }). Il resto della verifica resta valido.
err-apagar-historico = Impossibile cancellare la cronologia: { $mensagem }.
err-abrir-relatorio = Il rapporto è stato salvato in { $caminho }, ma non è stato possibile aprirlo ({ $mensagem }). Apri il file dal browser o dal gestore di file.

## Risultato
res-eyebrow = Risultato della verifica · { $tipo }
res-titulo-alto = Questo ha l'aria di una truffa
res-titulo-atencao = Conferma prima di agire
res-titulo-sem-sinais = Non abbiamo trovato segnali di truffa
res-jacai-titulo = Hai già cliccato, pagato o dato dei dati?
res-jacai-texto = Non vergognarti: le truffe ingannano tutti. Agire in fretta aumenta la possibilità di recuperare il denaro.
res-jacai-botao = Vedi cosa fare adesso
res-por-que = Perché
res-o-que-fazer = Cosa fare
res-idade-titulo = Da quanto tempo esiste il sito?
res-idade-texto = I siti truffa di solito vivono pochi giorni. La consultazione usa internet e invia solo il nome del dominio, mai il messaggio.
res-consultar = Consulta
res-salvo-antes = Rapporto salvato in
res-salvo-depois = . Puoi stamparlo o inviarlo alla famiglia, alla banca o alla polizia.
res-abrir = Apri
res-nenhum-link = Nessun link è stato aperto
res-salvar = Salva rapporto
res-outra = Verifica un'altra cosa
# Nome suggerito per il file del rapporto (senza l'estensione .html).
res-nome-relatorio = Verifica truffa { $data }

## Truffa subita e consigli
jacai-titulo = Calma: puoi agire, e prima è meglio
jacai-lead = Segui ciò che riguarda il tuo caso.
dicas-titulo = Sei regole che evitano quasi ogni truffa
dicas-lead = Quasi ogni truffa usa le stesse tattiche: fretta, una richiesta di codice o di denaro e un link che imita un'azienda. Queste regole le smontano tutte.
dica-1-titulo = Diffida della fretta
dica-1-texto = Scadenze di poche ore, minacce di blocco e "ultima occasione" servono a non farti pensare. Chi riscuote davvero aspetta che tu verifichi.
dica-2-titulo = Codice e password sono solo tuoi
dica-2-texto = Banca, negozio, app e pubblica amministrazione non chiedono mai il codice dell'SMS, la password o il token. Chi li chiede è un truffatore, sempre.
dica-3-titulo = Numero nuovo? Chiama quello vecchio
dica-3-texto = Un parente con un numero nuovo che chiede soldi: chiama il numero che avevi già, o chiedigli qualcosa che solo lui saprebbe.
dica-4-titulo = Entra dall'app, non dal link
dica-4-texto = Per vedere un addebito, un pacco o un acquisto sospetto, apri l'app ufficiale o digita tu l'indirizzo.
dica-5-titulo = Leggi il nome prima di confermare
dica-5-texto = Nel PIX e nel boleto, l'app della banca mostra chi riceverà il denaro. Se non è chi ti aspetti, annulla.
dica-6-titulo = Nessuno ha bisogno di accedere al tuo telefono
dica-6-texto = Nessuna banca chiede di installare un'app, condividere lo schermo o trasferire su un "conto sicuro".

## Cronologia
hist-titulo = Verifiche di questo computer
hist-lead = Le ultime { $n } restano salvate solo qui, per mostrarle a qualcuno o salvare il rapporto più tardi.
hist-vazio = Ancora nessuna verifica.
hist-apagar = Cancella la cronologia

## Finestre dei file
dlg-escolher-titulo = Scegli l'e-mail, il boleto o la chat
dlg-escolher-filtro = E-mail, boleto o testo
dlg-salvar-titulo = Salva il rapporto come
dlg-salvar-filtro = Pagina web (HTML)
# Nome del file di esempio (solo fuori dall'app, per vedere le schermate).
ex-arquivo-email = La tua carta verrà bloccata
