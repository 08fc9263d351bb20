# Screen texts in English.
# The screens also use engine messages: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* and resumo-*.

## Title bar
tb-privado = What you paste never leaves this computer
tb-idioma = Language
tb-tema = Light/dark theme
tb-minimizar = Minimize
tb-maximizar = Maximize
tb-fechar = Close

## Side rail
nav-secoes = Sections
nav-conferir = Check
nav-conferir-sub = Message, link, e-mail, boleto, PIX
nav-jacai = I fell for a scam
nav-jacai-sub = What to do now, step by step
nav-historico = History
nav-historico-sub = Checks made on this computer
nav-dicas = How to protect yourself
nav-dicas-sub = Six rules that stop almost every scam
rail-versao = version { $versao }

## Check
conf-eyebrow = Check before you click or pay
conf-titulo = Got something odd? Paste it here and see the signs of a scam
conf-lead = A WhatsApp or SMS message, a link, an e-mail, a boleto digit line, a PIX copy-and-paste code or a PIX key. The app checks it on your computer and explains every sign, without opening the link and without sending anything to the internet.
conf-entrada = What you received
conf-entrada-ph =
    E.g.: Hi mum, I changed my number. Can you send me a PIX, it's urgent?
    Or: https://rastreio-correios.entrega-retida.top/pagar-taxa
    Or the boleto line: 34191.79001 01043.510047 ...
conf-colado-titulo = Pasted text ({ $tamanho })
conf-colado-texto = Too large to show here, but it will be checked in full, together with anything you type below.
conf-colado-limpar = Clear
conf-colando = Pasting the text…
conf-valor = How much did you expect to pay? (optional)
conf-conferir = Check
conf-abrir-arquivo = Open e-mail or boleto
conf-arquivos = Saved e-mail (.eml), boleto as PDF or exported chat (.txt)
prom-1-titulo = Nothing goes to the internet
prom-1-texto = The check runs on this computer. The link is not opened and the attachment is not run.
prom-2-titulo = Every sign explained
prom-2-texto = You see why, and the excerpt that caught our eye, so you can decide calmly.
prom-3-titulo = No false certainty
prom-3-texto = The app never says something is "safe": at most, that it found no known signs.

## Errors
err-vazio = Paste the message, the link, the boleto line or the PIX code into the box.
err-nao-existe = We could not find { $nome }. Was it moved or deleted?
err-leitura = Could not read { $nome } ({ $mensagem }).
err-leitura-arquivo = Could not read the file ({ $mensagem }).
err-gravacao = Could not save { $nome }: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Pasted text: { $mensagem }.
err-rede = Could not reach the internet ({ $mensagem }). The rest of the check still stands.
err-apagar-historico = Could not clear the history: { $mensagem }.
err-abrir-relatorio = The report was saved to { $caminho }, but it could not be opened ({ $mensagem }). Open the file from your web browser or your file manager.

## Result
res-eyebrow = Check result · { $tipo }
res-titulo-alto = This looks like a scam
res-titulo-atencao = Confirm before you act
res-titulo-sem-sinais = We found no signs of a scam
res-jacai-titulo = Already clicked, paid or gave out details?
res-jacai-texto = Don't be ashamed: scams fool everyone. Acting fast improves the chance of getting the money back.
res-jacai-botao = See what to do now
res-por-que = Why
res-o-que-fazer = What to do
res-idade-titulo = How long has the site existed?
res-idade-texto = Scam sites usually live for days. The lookup uses the internet and sends only the domain name, never the message.
res-consultar = Look up
res-salvo-antes = Report saved to
res-salvo-depois = . You can print it or send it to your family, your bank or the police.
res-abrir = Open
res-nenhum-link = No link was opened
res-salvar = Save report
res-outra = Check something else
# Suggested file name of the report (without the .html extension).
res-nome-relatorio = Scam check { $data }

## I fell for a scam, and tips
jacai-titulo = Stay calm: you can act, and the sooner the better
jacai-lead = Follow whatever applies to you.
dicas-titulo = Six rules that stop almost every scam
dicas-lead = Almost every scam uses the same tricks: haste, a request for a code or for money, and a link that imitates a company. These rules take them all apart.
dica-1-titulo = Distrust haste
dica-1-texto = Deadlines of hours, threats of blocking and "last chance" are there to stop you thinking. Anyone really owed money will wait for you to check.
dica-2-titulo = Codes and passwords are yours alone
dica-2-texto = Banks, shops, apps and the government never ask for the SMS code, the password or the token. Whoever asks is a scammer, always.
dica-3-titulo = New number? Call the old one
dica-3-texto = A relative with a new number asking for money: call the number you already had, or ask something only they would know.
dica-4-titulo = Go through the app, not the link
dica-4-texto = To see a bill, a parcel or a suspicious purchase, open the official app or type the address yourself.
dica-5-titulo = Read the name before you confirm
dica-5-texto = For PIX and boletos, your bank's app shows who will receive the money. If it is not who you expect, cancel.
dica-6-titulo = Nobody needs access to your phone
dica-6-texto = No bank asks you to install an app, share your screen or transfer to a "safe account".

## History
hist-titulo = Checks made on this computer
hist-lead = The last { $n } are kept only here, so you can show someone or save the report later.
hist-vazio = No checks yet.
hist-apagar = Clear history

## File dialogs
dlg-escolher-titulo = Choose the e-mail, the boleto or the chat
dlg-escolher-filtro = E-mail, boleto or text
dlg-salvar-titulo = Save the report as
dlg-salvar-filtro = Web page (HTML)
# Name of the sample file (only outside the app, to look at the screens).
ex-arquivo-email = Your card will be blocked
