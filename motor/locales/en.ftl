# Marlowen Korvane: phrases of the analysis engine, in English.
# Only the interface changes language: the scam phrases the engine looks for stay in the code,
# and boleto, PIX, CPF and CNPJ are Brazilian in every language.

## Kinds of what was checked

tipo-mensagem = Message
tipo-link = Link
tipo-email = Email
tipo-boleto = Boleto
tipo-pix = PIX code
tipo-chave-pix = PIX key
tipo-dominio = Domain

## Result

resumo-alto = Strong signs of a scam. Do not click, do not pay and do not share codes or passwords.
resumo-atencao = There are warning signs. Confirm another way before you click, pay or reply.
resumo-sem-sinais = We found no known signs of a scam. That does not guarantee it is safe: when in doubt, confirm through the official channel.
risco-alto = High risk
risco-atencao = Caution
risco-sem-sinais = No known signs
gravidade-grave = Serious
gravidade-atencao = Caution
gravidade-bom = In favour
gravidade-info = Information

## Advice

conselho-geral = When in doubt, do not reply on the same channel. Look up the official contact yourself (the bank's app, a website you type in, the number on the back of your card) and ask.
conselho-ligar-numero-antigo = Call the person on the number you already had, with a voice call rather than a message. Do not pay to a new number without speaking to them.
conselho-falsa-central = Hang up and call the bank yourself, on the number on the back of your card or through its app. A bank never asks you to move money to a so-called safe account.
conselho-codigo = Do not give the code to anyone. In WhatsApp, turn on two-step verification under Settings > Account > Two-step verification.
conselho-encomenda = Track the parcel by typing the tracking code yourself on the official website or app of the postal service or the carrier.
conselho-nao-abra-links = Do not open the links in the message. If you need to, go to the official website or app on your own.
conselho-beneficiario = Before paying, read the name and CNPJ of the receiver (the beneficiary) in your bank's app. If it is not the company that billed you, do not pay, and get a second copy from its official website or app.
conselho-beneficiario-arrecadacao = Before paying, check in your bank's app the name of the company or public body that receives the money. Electricity, water and tax bills have a second copy on the official website.
conselho-confirmar-pix = Before confirming the PIX, read the receiver's name and CPF or CNPJ in your bank's app. Cancel if it is not who you expect.
conselho-anexos = Do not open attachments of suspicious emails. If the matter is important, go to the company's website or app on your own.
conselho-endereco-oficial = To contact { $marca }, type the official address ({ $oficial }) yourself or use the official app.
conselho-endereco-verdadeiro = The real address of { $marca } is { $oficial }. Do not go in through the link.
conselho-nao-instale = Do not install apps received by link. Download only from the official store (Google Play, App Store) or from the official website typed in by you.
conselho-ja-abriu-link = If you already opened the link and typed a password or card details, change the password now and warn your bank on the number on the back of your card.

## Message tactics

sinal-urgencia-titulo = Haste and threats
sinal-urgencia-explicacao = Scams create urgency (today, blocking, last chance) so that you act before you think. Serious companies give you time and other channels.
sinal-pede-codigo-titulo = Asks for a code or password
sinal-pede-codigo-explicacao = No bank, shop, app or public body asks for the code that came by SMS, your password or your token. Whoever has the code gets into the account: that is how WhatsApp accounts are stolen.
sinal-pede-dinheiro-titulo = Asks for a payment or transfer
sinal-pede-dinheiro-explicacao = The message asks for a PIX, a transfer, a boleto, a gift card or crypto. Before paying, confirm with whoever asked another way (a call to the number you already had, the official app).
sinal-numero-novo-titulo = "I changed my number"
sinal-numero-novo-explicacao = Someone claims to be a relative or friend with a new number. It is how the most common WhatsApp scam starts, and a request for money soon follows.
sinal-premio-titulo = Prize, profit or easy money
sinal-premio-explicacao = A prize you never entered for, guaranteed profit, easy extra income or forgotten money are bait. To pay out, they always ask for a fee or your details.
sinal-falsa-central-titulo = Speaks for the bank or for security
sinal-falsa-central-explicacao = A suspicious purchase, a security centre and updating your details are the phrases of the fake call centre. Hang up and call the number on the back of your card yourself.
sinal-falsa-entrega-titulo = Held parcel or delivery fee
sinal-falsa-entrega-explicacao = Messages about a held parcel that charge a fee through a link are fake. The postal service and carriers charge import taxes only on their official website or app, and almost never by SMS.
sinal-ameaca-oficial-titulo = Threatens with a debt, fine or document
sinal-ameaca-oficial-explicacao = A cancelled CPF, a fine, a debt, a lawsuit or a summons by message are bait. Public bodies give notice through the government's official portal or by letter, and never ask for payment through a link on WhatsApp.
sinal-acesso-remoto-titulo = Asks you to install an app or give access
sinal-acesso-remoto-explicacao = Being asked to install AnyDesk, TeamViewer or a "security app" is the ghost-hand scam: with it, the scammer controls the phone and makes transfers.
sinal-segredo-titulo = Asks for secrecy
sinal-segredo-explicacao = "Don't tell anyone" is there to stop someone you trust from spotting the scam in time.
sinal-emprego-facil-titulo = A job or paid task that is too easy
sinal-emprego-facil-explicacao = Being paid to like videos, rate products or do tasks is the task scam: first they pay small amounts, then they ask for a deposit to release the rest.
sinal-sms-de-codigo-titulo = Looks like the SMS with an access code
sinal-sms-de-codigo-explicacao = Messages like this are sent by the app or the bank itself. Do not give the code to anyone. If you did not just ask for it, someone tried to get into your account: change the password and turn on two-step verification.
sinal-golpe-numero-novo-titulo = Script of the new-number scam
sinal-golpe-numero-novo-explicacao = A changed number followed by a request for money is the fake-relative scam. Before any PIX, call the person on the old number or ask something only they would know.
sinal-dinheiro-com-pressa-titulo = Money in a hurry
sinal-dinheiro-com-pressa-explicacao = A payment request together with haste or secrecy is the most common combination in scams. Anyone with a legitimate request will wait for you to confirm.
sinal-taxa-para-receber-titulo = Paying to get paid
sinal-taxa-para-receber-explicacao = A prize, compensation or money to receive that demands a fee first is always a scam: a real payer deducts it from the amount instead of charging you first.
sinal-golpe-da-tarefa-titulo = Script of the task scam
sinal-golpe-da-tarefa-explicacao = An easy job that asks for a deposit, a top-up or a higher level to release your earnings is a scam. No job charges you for working.
sinal-telefone-estrangeiro-titulo = Number from another country
sinal-telefone-estrangeiro-explicacao = The number has another country's code. Scammers use foreign numbers on WhatsApp, while relatives, banks and shops in Brazil use +55.

## Links

sinal-link-ilegivel-titulo = Strange address
sinal-link-ilegivel-explicacao = The address does not follow the normal form of a link. Do not copy or open it.
sinal-link-sem-destino-titulo = Strange address
sinal-link-sem-destino-explicacao = It was not possible to work out where the link leads.
sinal-esquema-perigoso-titulo = Not a link to a web page
sinal-esquema-perigoso-explicacao = The address runs a command or opens a file instead of opening a website. There is no legitimate reason to send a link like this.
sinal-arroba-no-link-titulo = The real site is what comes after the @
sinal-arroba-no-link-explicacao = Everything before the @ is ignored by the browser. This link leads to { $host }, not to "{ $usuario }".
sinal-ip-no-lugar-do-nome-titulo = A number instead of the site's name
sinal-ip-no-lugar-do-nome-explicacao = Banks, shops and public bodies use names. A link that is just a number (an IP address) usually leads to a makeshift page.
sinal-dominio-oficial-titulo = Official address of { $marca }
sinal-dominio-oficial-explicacao = The link leads to a website of the company itself. Even so, a fake message can use a genuine link to look trustworthy: check the rest of the message.
sinal-marca-em-dominio-alheio-titulo = Uses the name of { $marca } on a site that is not theirs
sinal-marca-em-dominio-alheio-explicacao = The address contains "{ $termo }", but the real site is { $dominio }, which is not an address of { $marca }. It is the most common trick of fake bank and shop pages.
sinal-dominio-parecido-titulo = Imitates the address of { $marca }
sinal-dominio-parecido-explicacao = { $endereco } looks like { $oficial }, but it is not: a letter is swapped, added or from another alphabet. Addresses like this are made to fool people who read quickly.
sinal-outra-terminacao-titulo = Name of { $marca } with a different ending
sinal-outra-terminacao-explicacao = The official address is { $oficial }; { $dominio } ends differently and may belong to someone else.
sinal-letras-de-outro-alfabeto-titulo = Special letters in the address
sinal-letras-de-outro-alfabeto-explicacao = The address is written with special letters or letters from another alphabet ({ $endereco }). This can be legitimate for sites in other countries, but it is also used to imitate well-known names.
sinal-encurtador-titulo = A shortened link hides where it goes
sinal-encurtador-explicacao = There is no knowing where it leads without opening it. Serious companies rarely send shortened links asking for details or payment.
sinal-hospedagem-gratis-titulo = Page made on a free service
sinal-hospedagem-gratis-explicacao = The address is on { $servico }, where anyone can create a page in minutes. Banks and shops do not serve customers through pages like this.
sinal-terminacao-suspeita-titulo = Ending .{ $tld }
sinal-terminacao-suspeita-explicacao = Addresses ending in .{ $tld } are cheap and widely used in scams. It is not proof, but it calls for care.
sinal-muitos-subdominios-titulo = Address far too long
sinal-muitos-subdominios-explicacao = The start of the address ({ $comeco }) is there to distract you: what counts is the end, { $dominio }.
sinal-sem-https-titulo = No secure connection (http)
sinal-sem-https-explicacao = The link starts with http:// and not https://. Never type a password or card details on a page like this.
sinal-porta-estranha-titulo = Address with a port number
sinal-porta-estranha-explicacao = The link uses port { $porta }, which is rare for company websites.
sinal-baixa-programa-titulo = The link downloads a program (.{ $ext })
sinal-baixa-programa-explicacao = Opening it installs or runs a program. That is how scammers put viruses and remote-access programs on a phone or computer.
sinal-baixa-compactado-titulo = The link downloads a compressed file (.{ $ext })
sinal-baixa-compactado-explicacao = Compressed files hide what is inside and are used to spread viruses. Only open it if you were expecting the file from someone you know.

## Domain age (online lookup)

sinal-idade-desconhecida-titulo = Age of { $dominio } unknown
sinal-idade-desconhecida-explicacao = The domain's registration record did not give its creation date.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } was created today
    [one] { $dominio } was created { $dias } day ago
   *[other] { $dominio } was created { $dias } days ago
}
sinal-dominio-novo-explicacao = Scam sites are registered a few days before they are used and vanish soon after. A well-known company has no site younger than a month.
sinal-dominio-recente-titulo = { $dominio } is less than 6 months old
sinal-dominio-recente-explicacao = It was registered on { $data }. A recent site calls for care, especially if it claims to belong to a long-established company.
sinal-dominio-antigo-titulo = { $dominio } has existed for more than 6 months
sinal-dominio-antigo-explicacao = It was registered on { $data }. Age does not prove it is trustworthy, but scams tend to use new domains.
rede-dominio-invalido = invalid domain: { $dominio }
rede-servico-respondeu = the service replied { $status }

## Email

email-de = From
sinal-nome-de-marca-remetente-alheio-titulo = Claims to be { $marca }, but the email comes from elsewhere
sinal-nome-de-marca-remetente-alheio-explicacao = The name shown is "{ $nome }", but the real address is { $endereco }, which does not belong to { $marca }. Anyone can choose the name that is shown.
sinal-endereco-falso-no-nome-titulo = The sender's name pretends to be another email address
sinal-endereco-falso-no-nome-explicacao = The name shows { $outro }, but it was sent by { $endereco }.
sinal-responder-para-outro-titulo = If you reply, it goes to another address
sinal-responder-para-outro-explicacao = The email came from { $remetente }, but replies go to { $resposta }. Scammers do this to talk to you away from the address they pretend to have.
sinal-dmarc-falhou-titulo = The sender failed the check (DMARC)
sinal-dmarc-falhou-explicacao = The server that received the email checked it, and the domain { $dominio } did not authorise this message. It is a strong sign of a forged sender.
sinal-spf-dkim-falhou-titulo = The sender failed one of the checks
sinal-spf-dkim-falhou-explicacao = The receiving server could not confirm that the email really left the sender's domain (SPF or DKIM). It may be a bad configuration, but it may also be a forgery.
sinal-remetente-aprovado-titulo = Sender confirmed
sinal-remetente-aprovado-explicacao = The email really came from { $dominio }, an official domain. Even so, check what it asks you to do.
sinal-sem-verificacao-titulo = The file does not carry the sender check
sinal-sem-verificacao-explicacao = Without the Authentication-Results header there is no knowing whether the sender is genuine. When saving the email, use your mail service's option that downloads the whole message or shows the original, so that it keeps all its headers.
sinal-link-disfarcado-titulo = The link shows one site and leads to another
sinal-link-disfarcado-explicacao = The link's text is { $mostrado }, but clicking it leads to { $destino }.
sinal-anexo-extensao-dupla-titulo = Attachment disguised as a document
sinal-anexo-extensao-dupla-explicacao = "{ $nome }" looks like a .{ $parece }, but it is a .{ $ext }. It is a classic trick to hide viruses.
sinal-anexo-perigoso-titulo = .{ $ext } attachment
sinal-anexo-perigoso-explicacao = .{ $ext } files run programs or open fake login pages. Do not open "{ $nome }".
sinal-anexo-com-macro-titulo = Document with macros
sinal-anexo-com-macro-explicacao = "{ $nome }" is an Office document with macros, which can install programs. Do not click "Enable content".
sinal-anexo-compactado-titulo = Compressed attachment
sinal-anexo-compactado-explicacao = "{ $nome }" hides what is inside. Only open it if you were expecting this file.

## Boleto

boleto-banco-fora-da-lista = bank not listed in the app
boleto-tipo-bancario = Bank boleto
boleto-tipo-arrecadacao = Utility bill or tax
boleto-valor-fora-da-linha = not in the line
boleto-pdf-nao-abriu = the PDF could not be opened (is it damaged or password-protected?)
boleto-pdf-sem-linha = we could not find the boleto line in the PDF's text. Copy the line (the numbers above the barcode) and paste it into the app
boleto-pdf-sem-leitor = the PDF reader that comes with the app is missing or could not be started; the problem is not your file. Reinstall the app
boleto-pdf-pesado-demais = the PDF is too heavy to be read safely. Copy the line (the numbers above the barcode) and paste it into the app
segmento-prefeitura = City hall
segmento-saneamento = Sanitation (water and sewage)
segmento-energia = Electricity and gas
segmento-telecomunicacoes = Telecommunications
segmento-governo = Government body
segmento-carne = Instalment booklet or other company
segmento-multa = Traffic fine
segmento-banco = Bank use
sinal-boleto-ilegivel-titulo = Not a boleto line
sinal-boleto-ilegivel-explicacao = A boleto line has 47 digits (a bank boleto) or 48 (utility bills and taxes, which start with 8). Check that it was copied in full.
sinal-boleto-confere-titulo = The check digits match
sinal-boleto-confere-explicacao = The line has no typing error. That does not prove the boleto belongs to the right company: a scammer can issue a genuine boleto on their own account.
sinal-boleto-nao-confere-titulo = The boleto line does not add up
sinal-boleto-nao-confere-explicacao = The check digits do not match: either the line was copied wrongly or the boleto was tampered with. Do not pay. Check what you typed or get a second copy from the official website of whoever billed you.
sinal-boleto-intermediador-titulo = Issued by a payment institution
sinal-boleto-intermediador-explicacao = This bank issues boletos for any person or shop with an account there. It can be normal (many shops use it), but check the beneficiary carefully.
sinal-banco-desconhecido-titulo = Bank not on the app's list
sinal-banco-desconhecido-explicacao = The bank code is not among the most common ones. Check the bank's name in your app before paying.
sinal-valor-diferente-titulo = The amount is not what you expected
sinal-valor-diferente-explicacao = The line says { $linha }, and you expected { $esperado }. A tampered boleto usually changes the amount and the receiver.
sinal-boleto-vencido-titulo = Overdue boleto
sinal-boleto-vencido-explicacao = It was due on { $data }. To pay it with interest, prefer a second copy from the website or app of whoever billed you.

## PIX

chave-tipo-email = email
chave-tipo-telefone = phone
chave-tipo-aleatoria = random key
pix-valor-em-aberto = open (you type it in)
sinal-chave-cpf-titulo = The key is a CPF (an individual)
sinal-chave-cpf-explicacao = The money goes to a person, not to a company. If the bill is from a shop, a bank or a public body, be suspicious.
sinal-cpf-invalido-titulo = A CPF that does not exist
sinal-cpf-invalido-explicacao = The final digits of this CPF do not match. It may be a typing error or a made-up number (a phone number is written with +55 in front).
sinal-cnpj-invalido-titulo = A CNPJ that does not exist
sinal-cnpj-invalido-explicacao = The final digits of this CNPJ do not match. It may be a typing error or a made-up number.
sinal-chave-telefone-estrangeiro-titulo = Phone number from another country
sinal-chave-telefone-estrangeiro-explicacao = A PIX phone key is always Brazilian (+55). This one is not.
sinal-marca-em-email-gratis-titulo = Uses the name of { $marca } on an ordinary email address
sinal-marca-em-email-gratis-explicacao = The key is an email address at { $dominio }, which anyone can create. { $marca } does not receive payments this way.
sinal-chave-aleatoria-titulo = Random key
sinal-chave-aleatoria-explicacao = The key alone does not tell whose it is. Before you confirm, your bank's app shows the receiver's name and part of the CPF or CNPJ: check them calmly.
sinal-pix-alterado-titulo = PIX code altered or incomplete
sinal-pix-alterado-explicacao = The check code at the end does not match the rest: the code was cut, edited by hand or tampered with. Ask the receiver directly for a new code.
sinal-pix-integro-titulo = PIX code intact
sinal-pix-integro-explicacao = The check code matches: the code was neither cut nor edited after it was generated. This does not tell you whether the receiver is who you expect.
sinal-pix-dinamico-titulo = PIX generated by a bank or shop (dynamic)
sinal-pix-dinamico-explicacao = The amount and the receiver come from the system of whoever is billing you. Check the receiver's name in the app before confirming.
sinal-pix-sem-conta-titulo = Code without the PIX details
sinal-pix-sem-conta-explicacao = The code has the form of a payment QR code, but it does not carry the PIX part. Do not pay with it.

## Data shown in the result

dado-tipo = Type
dado-banco-que-recebe = Receiving bank
dado-segmento = Segment
dado-valor = Amount
dado-vencimento = Due date
dado-tipo-da-chave = Key type
dado-quem-recebe = Receiver
dado-cidade = City
dado-chave = Key
dado-descricao = Description
dado-gerado-por = Generated by
dado-leva-para = Leads to
dado-site-de-verdade = Real site
dado-escrito-com-as-letras = Written with the letters
dado-link-leva-para = Link leads to
dado-links-levam-para = Links lead to
dado-remetente = Real sender
dado-nome-que-aparece = Name shown
dado-assunto = Subject
dado-respostas-vao-para = Replies go to
dado-verificacao = Sender check
dado-anexos = Attachments
dado-enviado-em = Sent on
dado-existe-desde = { $dominio } exists since

## Errors

formato-grande-demais = file too large (50 MB at most)
formato-texto-grande-demais = text too long (50 MB at most)
formato-msg-outlook = Outlook .msg file: save the email as .eml (in Outlook: File > Save As) or drag it from Outlook on the web to the desktop
formato-nao-e-email = does not look like an email (.eml)
formato-partes-demais = email with too many parts to be checked safely
formato-cabecalho-grande-demais = email with a header too large to be checked safely
formato-grupos-demais = email with too many address groups to be checked safely
formato-fronteiras-demais = email with too many lines starting with "--" inside nested parts to be checked safely

## I fell for a scam

ja-cai-1-titulo = Paid by PIX
ja-cai-1-texto = Call your bank at once (the number on the back of your card or the app's chat) and ask for the money back through MED, the PIX special return mechanism. The sooner, the better the chance, because the bank can block the money in the receiver's account. The request can be made up to 80 days after the PIX.
ja-cai-2-titulo = Paid a boleto or by card
ja-cai-2-texto = Warn your bank right away and ask to dispute the payment. For a card, ask for it to be blocked and for a new card. Keep the receipt.
ja-cai-3-titulo = Gave away a password, code or card details
ja-cai-3-texto = Change the password through the official app, block the card in the app and warn your bank. If it was the WhatsApp code, log into WhatsApp again with your number and turn on two-step verification.
ja-cai-4-titulo = Installed an app because someone asked
ja-cai-4-texto = Take the device off the internet (airplane mode), uninstall the app and call your bank from another phone. Then change your passwords.
ja-cai-5-titulo = Your WhatsApp or social media account was stolen
ja-cai-5-texto = Tell your contacts through another channel that it is not you asking for money. Ask for the account back through the app itself and its support email.
ja-cai-6-titulo = File a police report
ja-cai-6-texto = In most Brazilian states the report (boletim de ocorrência) can be filed online at the Civil Police's virtual station. Take (or attach) the screenshots, the receipt and the report of this check.
ja-cai-7-titulo = Keep the evidence
ja-cai-7-texto = Do not delete the conversation, the emails or the receipts. Take screenshots that show the date and the sender's number.

## Report (HTML)

relatorio-titulo = Scam check
relatorio-nome-padrao = Check
relatorio-encontrou = What the check found
relatorio-sinais = Signs
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Excerpt: “{ $trecho }”
relatorio-o-que-fazer = What to do now
relatorio-ja-cai = If you already clicked, paid or gave away details
relatorio-conferido = What was checked
relatorio-rodape = An automatic check made on your computer by rules (typical scam phrases, addresses that imitate brands, check digits). It points out signs and gives no certainty: a new scam can pass without signs, and a genuine message can show some. When in doubt, confirm through the official channel.
relatorio-nomes-ocupados = too many names already taken

## App (screen commands)

msg-nao-e-relatorio = not a report: { $caminho }
msg-endereco-nao-permitido = address not allowed
msg-historico-em-uso = another window of the program is using the history. Close that window and try again
