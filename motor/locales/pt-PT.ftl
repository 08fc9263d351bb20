# Marlowen Korvane: frases do motor de análise, em português europeu.
# Só a interface muda de idioma: as frases de burla que o motor procura ficam no código,
# e boleto, PIX, CPF e CNPJ são brasileiros em todos os idiomas.
# Os outros idiomas têm os mesmos ids e as mesmas variáveis.

## Tipos do que foi verificado

tipo-mensagem = Mensagem
tipo-link = Ligação
tipo-email = E-mail
tipo-boleto = Boleto
tipo-pix = Código PIX
tipo-chave-pix = Chave PIX
tipo-dominio = Domínio

## Resultado

resumo-alto = Sinais fortes de burla. Não clique, não pague e não partilhe códigos nem palavras-passe.
resumo-atencao = Há sinais de alerta. Confirme por outra via antes de clicar, pagar ou responder.
resumo-sem-sinais = Não encontrámos sinais conhecidos de burla. Isso não garante que seja seguro: em caso de dúvida, confirme pelo canal oficial.
risco-alto = Risco elevado
risco-atencao = Atenção
risco-sem-sinais = Nenhum sinal conhecido
gravidade-grave = Grave
gravidade-atencao = Atenção
gravidade-bom = A favor
gravidade-info = Informação

## Conselhos

conselho-geral = Em caso de dúvida, não responda pelo mesmo canal. Procure o contacto oficial por si (aplicação do banco, site escrito à mão, número no verso do cartão) e pergunte.
conselho-ligar-numero-antigo = Ligue à pessoa para o número que já tinha, numa chamada de voz e não por mensagem. Não pague para um número novo sem falar com ela.
conselho-falsa-central = Desligue e ligue por sua iniciativa para o banco, para o número no verso do cartão ou pela aplicação. Um banco nunca pede para transferir dinheiro para uma suposta conta segura.
conselho-codigo = Não dê o código a ninguém. No WhatsApp, ative a verificação em dois passos em Definições > Conta > Verificação em dois passos.
conselho-encomenda = Acompanhe a encomenda escrevendo o código de seguimento no site ou na aplicação oficial dos correios ou da transportadora.
conselho-nao-abra-links = Não abra as ligações da mensagem. Se precisar, entre no site ou na aplicação oficial por sua conta.
conselho-beneficiario = Antes de pagar, leia na aplicação do banco o nome e o CNPJ de quem recebe (o beneficiário). Se não for a empresa que cobrou, não pague e peça a segunda via no site ou na aplicação oficial dela.
conselho-beneficiario-arrecadacao = Antes de pagar, confirme na aplicação do banco o nome da empresa ou do organismo que recebe. As faturas de eletricidade, água e impostos têm segunda via no site oficial.
conselho-confirmar-pix = Antes de confirmar o PIX, leia na aplicação do banco o nome e o CPF ou CNPJ de quem recebe. Cancele se não for quem espera.
conselho-anexos = Não abra anexos de e-mails suspeitos. Se o assunto for importante, entre no site ou na aplicação da empresa por sua conta.
conselho-endereco-oficial = Para falar com { $marca }, escreva o endereço oficial ({ $oficial }) por si ou use a aplicação oficial.
conselho-endereco-verdadeiro = O endereço verdadeiro de { $marca } é { $oficial }. Não entre pela ligação.
conselho-nao-instale = Não instale aplicações recebidas por ligação. Descarregue apenas da loja oficial (Google Play, App Store) ou do site oficial escrito por si.
conselho-ja-abriu-link = Se já abriu a ligação e escreveu a palavra-passe ou dados do cartão, mude a palavra-passe agora e avise o banco pelo número no verso do cartão.

## Táticas das mensagens

sinal-urgencia-titulo = Pressa e ameaça
sinal-urgencia-explicacao = As burlas criam urgência (hoje, bloqueio, última oportunidade) para que aja antes de pensar. As empresas sérias dão prazo e oferecem outros canais.
sinal-pede-codigo-titulo = Pede código ou palavra-passe
sinal-pede-codigo-explicacao = Nenhum banco, loja, aplicação ou organismo público pede o código que chegou por SMS, a palavra-passe ou o token. Quem tem o código entra na conta: é assim que roubam contas de WhatsApp.
sinal-pede-dinheiro-titulo = Pede pagamento ou transferência
sinal-pede-dinheiro-explicacao = A mensagem pede PIX, transferência, boleto, cartão-oferta ou criptomoeda. Antes de pagar, confirme com quem pediu por outra via (uma chamada para o número que já tinha, a aplicação oficial).
sinal-numero-novo-titulo = "Mudei de número"
sinal-numero-novo-explicacao = Alguém diz ser familiar ou amigo com número novo. É o início da burla mais comum no WhatsApp, que depressa se transforma num pedido de dinheiro.
sinal-premio-titulo = Prémio, lucro ou dinheiro fácil
sinal-premio-explicacao = Um prémio de um sorteio em que não participou, lucro garantido, rendimento extra fácil ou dinheiro esquecido são iscos. Para o libertar, pedem sempre uma taxa ou os seus dados.
sinal-falsa-central-titulo = Fala em nome do banco ou da segurança
sinal-falsa-central-explicacao = Compra suspeita, central de segurança e atualização de dados são frases do falso apoio ao cliente. Desligue e ligue por si para o número no verso do cartão.
sinal-falsa-entrega-titulo = Encomenda retida ou taxa de entrega
sinal-falsa-entrega-explicacao = Mensagens de encomenda retida que cobram uma taxa por ligação são falsas. Os correios e as transportadoras só cobram impostos de importação no site ou na aplicação oficial, e quase nunca por SMS.
sinal-ameaca-oficial-titulo = Ameaça com dívida, multa ou documento
sinal-ameaca-oficial-explicacao = CPF cancelado, multa, dívida, processo ou notificação judicial por mensagem são iscos. Os organismos públicos avisam pelo portal oficial do governo ou por carta, e nunca pedem pagamentos por ligação no WhatsApp.
sinal-acesso-remoto-titulo = Pede para instalar uma aplicação ou dar acesso
sinal-acesso-remoto-explicacao = Pedir para instalar AnyDesk, TeamViewer ou uma "aplicação de segurança" é a burla da mão fantasma: com ela, o burlão controla o telemóvel e faz transferências.
sinal-segredo-titulo = Pede segredo
sinal-segredo-explicacao = "Não conte a ninguém" serve para impedir que alguém de confiança perceba a burla a tempo.
sinal-emprego-facil-titulo = Emprego ou tarefa paga fácil demais
sinal-emprego-facil-explicacao = Receber para pôr gostos em vídeos, avaliar produtos ou cumprir tarefas é a burla das tarefas: primeiro pagam valores pequenos, depois pedem um depósito para libertar o resto.
sinal-sms-de-codigo-titulo = Parece o SMS com um código de acesso
sinal-sms-de-codigo-explicacao = Mensagens destas são enviadas pela própria aplicação ou pelo banco. Não dê o código a ninguém. Se não acabou de o pedir, alguém tentou entrar na sua conta: mude a palavra-passe e ative a verificação em dois passos.
sinal-golpe-numero-novo-titulo = Guião da burla do número novo
sinal-golpe-numero-novo-explicacao = Uma mudança de número seguida de um pedido de dinheiro é a burla do falso familiar. Antes de qualquer PIX, ligue à pessoa para o número antigo ou pergunte algo que só ela saberia.
sinal-dinheiro-com-pressa-titulo = Dinheiro com pressa
sinal-dinheiro-com-pressa-explicacao = Um pedido de pagamento junto com pressa ou segredo é a combinação mais comum nas burlas. Quem faz um pedido legítimo espera que confirme.
sinal-taxa-para-receber-titulo = Pagar para receber
sinal-taxa-para-receber-explicacao = Um prémio, uma indemnização ou dinheiro a receber que exige uma taxa antes é sempre burla: quem paga de verdade desconta do valor, em vez de cobrar primeiro.
sinal-golpe-da-tarefa-titulo = Guião da burla das tarefas
sinal-golpe-da-tarefa-explicacao = Um trabalho fácil que pede depósito, carregamento ou subida de nível para libertar os ganhos é burla. Nenhum emprego cobra para trabalhar.
sinal-telefone-estrangeiro-titulo = Número de outro país
sinal-telefone-estrangeiro-explicacao = O número tem o indicativo de outro país. Os burlões usam números estrangeiros no WhatsApp, enquanto familiares, bancos e lojas no Brasil usam +55.

## Ligações

sinal-link-ilegivel-titulo = Endereço estranho
sinal-link-ilegivel-explicacao = O endereço não segue o formato normal de uma ligação. Não copie nem abra.
sinal-link-sem-destino-titulo = Endereço estranho
sinal-link-sem-destino-explicacao = Não foi possível perceber para onde a ligação leva.
sinal-esquema-perigoso-titulo = Não é uma ligação para uma página
sinal-esquema-perigoso-explicacao = O endereço executa um comando ou abre um ficheiro, em vez de abrir um site. Não existe motivo legítimo para enviar uma ligação assim.
sinal-arroba-no-link-titulo = O site real é o que vem depois do @
sinal-arroba-no-link-explicacao = Tudo o que vem antes do @ é ignorado pelo navegador. Esta ligação leva para { $host }, não para "{ $usuario }".
sinal-ip-no-lugar-do-nome-titulo = Número em vez do nome do site
sinal-ip-no-lugar-do-nome-explicacao = Bancos, lojas e organismos públicos usam nomes. Uma ligação que é apenas um número (IP) costuma levar a uma página improvisada.
sinal-dominio-oficial-titulo = Endereço oficial de { $marca }
sinal-dominio-oficial-explicacao = A ligação leva para um site da própria empresa. Mesmo assim, uma mensagem falsa pode usar uma ligação verdadeira para parecer fiável: verifique o resto da mensagem.
sinal-marca-em-dominio-alheio-titulo = Usa o nome de { $marca } num site que não é seu
sinal-marca-em-dominio-alheio-explicacao = O endereço tem "{ $termo }", mas o site verdadeiro é { $dominio }, que não é um endereço de { $marca }. É o truque mais comum das páginas falsas de bancos e lojas.
sinal-dominio-parecido-titulo = Imita o endereço de { $marca }
sinal-dominio-parecido-explicacao = { $endereco } parece { $oficial }, mas não é: tem uma letra trocada, a mais ou de outro alfabeto. Endereços assim são feitos para enganar quem lê à pressa.
sinal-outra-terminacao-titulo = Nome de { $marca } com outra terminação
sinal-outra-terminacao-explicacao = O endereço oficial é { $oficial }; { $dominio } termina de forma diferente e pode ser de outra pessoa.
sinal-letras-de-outro-alfabeto-titulo = Letras especiais no endereço
sinal-letras-de-outro-alfabeto-explicacao = O endereço está escrito com letras especiais ou de outro alfabeto ({ $endereco }). Pode ser legítimo em sites de outros países, mas também é usado para imitar nomes conhecidos.
sinal-encurtador-titulo = Ligação encurtada esconde o destino
sinal-encurtador-explicacao = Não é possível saber para onde leva sem a abrir. As empresas sérias raramente enviam ligações encurtadas a pedir dados ou pagamentos.
sinal-hospedagem-gratis-titulo = Página feita num serviço gratuito
sinal-hospedagem-gratis-explicacao = O endereço está em { $servico }, onde qualquer pessoa cria uma página em minutos. Bancos e lojas não atendem clientes por páginas assim.
sinal-terminacao-suspeita-titulo = Terminação .{ $tld }
sinal-terminacao-suspeita-explicacao = Endereços terminados em .{ $tld } são baratos e muito usados em burlas. Não é prova, mas pede cuidado.
sinal-muitos-subdominios-titulo = Endereço demasiado comprido
sinal-muitos-subdominios-explicacao = O início do endereço ({ $comeco }) serve para distrair: o que conta é o fim, { $dominio }.
sinal-sem-https-titulo = Sem ligação protegida (http)
sinal-sem-https-explicacao = A ligação começa por http:// e não por https://. Nunca escreva palavras-passe ou dados do cartão numa página assim.
sinal-porta-estranha-titulo = Endereço com número de porta
sinal-porta-estranha-explicacao = A ligação usa a porta { $porta }, algo raro em sites de empresas.
sinal-baixa-programa-titulo = A ligação descarrega um programa (.{ $ext })
sinal-baixa-programa-explicacao = Abri-la instala ou executa um programa. É assim que os burlões põem vírus e programas de acesso remoto no telemóvel ou no computador.
sinal-baixa-compactado-titulo = A ligação descarrega um ficheiro comprimido (.{ $ext })
sinal-baixa-compactado-explicacao = Os ficheiros comprimidos escondem o que têm dentro e são usados para espalhar vírus. Só abra se esperava esse ficheiro de alguém que conhece.

## Idade do domínio (consulta na internet)

sinal-idade-desconhecida-titulo = Idade de { $dominio } desconhecida
sinal-idade-desconhecida-explicacao = O registo do domínio não indicou a data de criação.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } foi criado hoje
    [1] { $dominio } foi criado há { $dias } dia
   *[other] { $dominio } foi criado há { $dias } dias
}
sinal-dominio-novo-explicacao = Os sites de burla são registados poucos dias antes de serem usados e desaparecem pouco depois. Uma empresa conhecida não tem um site com menos de um mês.
sinal-dominio-recente-titulo = { $dominio } tem menos de 6 meses
sinal-dominio-recente-explicacao = Foi registado em { $data }. Um site recente pede cuidado, sobretudo se diz ser de uma empresa antiga.
sinal-dominio-antigo-titulo = { $dominio } existe há mais de 6 meses
sinal-dominio-antigo-explicacao = Foi registado em { $data }. A idade não prova que é fiável, mas as burlas costumam usar domínios novos.
rede-dominio-invalido = domínio inválido: { $dominio }
rede-servico-respondeu = o serviço respondeu { $status }

## E-mail

email-de = De
sinal-nome-de-marca-remetente-alheio-titulo = Diz ser { $marca }, mas o e-mail vem de outro lado
sinal-nome-de-marca-remetente-alheio-explicacao = O nome que aparece é "{ $nome }", mas o endereço real é { $endereco }, que não é de { $marca }. Qualquer pessoa escolhe o nome que aparece.
sinal-endereco-falso-no-nome-titulo = O nome do remetente finge ser outro e-mail
sinal-endereco-falso-no-nome-explicacao = O nome mostra { $outro }, mas quem enviou foi { $endereco }.
sinal-responder-para-outro-titulo = Se responder, a resposta vai para outro endereço
sinal-responder-para-outro-explicacao = O e-mail veio de { $remetente }, mas a resposta vai para { $resposta }. Os burlões fazem isto para falar consigo fora do endereço que fingem ter.
sinal-dmarc-falhou-titulo = O remetente foi reprovado (DMARC)
sinal-dmarc-falhou-explicacao = O servidor que recebeu o e-mail verificou e o domínio { $dominio } não autorizou este envio. É um sinal forte de remetente falsificado.
sinal-spf-dkim-falhou-titulo = O remetente não passou numa das verificações
sinal-spf-dkim-falhou-explicacao = O servidor que recebeu o e-mail não conseguiu confirmar que ele saiu mesmo do domínio do remetente (SPF ou DKIM). Pode ser uma configuração mal feita, mas também pode ser falsificação.
sinal-remetente-aprovado-titulo = Remetente confirmado
sinal-remetente-aprovado-explicacao = O e-mail saiu mesmo de { $dominio }, um domínio oficial. Ainda assim, verifique o que ele pede.
sinal-sem-verificacao-titulo = O ficheiro não traz a verificação do remetente
sinal-sem-verificacao-explicacao = Sem o cabeçalho Authentication-Results, não é possível saber se o remetente é verdadeiro. Ao guardar o e-mail, use a função do seu serviço de e-mail que descarrega a mensagem completa ou mostra o original, para que mantenha todos os cabeçalhos.
sinal-link-disfarcado-titulo = A ligação mostra um site e leva para outro
sinal-link-disfarcado-explicacao = O texto da ligação é { $mostrado }, mas clicar leva para { $destino }.
sinal-anexo-extensao-dupla-titulo = Anexo disfarçado de documento
sinal-anexo-extensao-dupla-explicacao = "{ $nome }" parece um .{ $parece }, mas é um .{ $ext }. É um truque clássico para esconder vírus.
sinal-anexo-perigoso-titulo = Anexo .{ $ext }
sinal-anexo-perigoso-explicacao = Os ficheiros .{ $ext } executam programas ou abrem páginas falsas de início de sessão. Não abra "{ $nome }".
sinal-anexo-com-macro-titulo = Documento com macros
sinal-anexo-com-macro-explicacao = "{ $nome }" é um documento do Office com macros, que podem instalar programas. Não clique em "Ativar conteúdo".
sinal-anexo-compactado-titulo = Anexo comprimido
sinal-anexo-compactado-explicacao = "{ $nome }" esconde o que tem dentro. Só abra se estava à espera desse ficheiro.

## Boleto

boleto-banco-fora-da-lista = banco fora da lista da aplicação
boleto-tipo-bancario = Boleto bancário
boleto-tipo-arrecadacao = Fatura de serviços ou imposto
boleto-valor-fora-da-linha = não vem na linha
boleto-pdf-nao-abriu = não foi possível abrir o PDF (está danificado ou protegido por palavra-passe?)
boleto-pdf-sem-linha = não encontrámos a linha digitável no texto do PDF. Copie a linha (os números por cima do código de barras) e cole-a na aplicação
boleto-pdf-sem-leitor = o leitor de PDF que vem com a aplicação está em falta ou não pôde ser iniciado; o problema não é o seu ficheiro. Reinstale a aplicação
boleto-pdf-pesado-demais = o PDF é demasiado pesado para ser lido em segurança. Copie a linha (os números por cima do código de barras) e cole-a na aplicação
segmento-prefeitura = Câmara municipal
segmento-saneamento = Saneamento (água e esgotos)
segmento-energia = Eletricidade e gás
segmento-telecomunicacoes = Telecomunicações
segmento-governo = Organismo do governo
segmento-carne = Carnê ou outra empresa
segmento-multa = Multa de trânsito
segmento-banco = Uso do banco
sinal-boleto-ilegivel-titulo = Não é uma linha de boleto
sinal-boleto-ilegivel-explicacao = A linha digitável de um boleto tem 47 dígitos (boleto bancário) ou 48 (faturas de serviços e impostos, que começam por 8). Verifique se foi copiada inteira.
sinal-boleto-confere-titulo = Os dígitos de controlo estão certos
sinal-boleto-confere-explicacao = A linha não tem erros de digitação. Isso não prova que o boleto é da empresa certa: um burlão emite um boleto verdadeiro na conta dele.
sinal-boleto-nao-confere-titulo = A linha digitável não bate certo
sinal-boleto-nao-confere-explicacao = Os dígitos de controlo não batem certo: ou a linha foi mal copiada, ou o boleto foi adulterado. Não pague. Verifique o que escreveu ou peça a segunda via no site oficial de quem cobrou.
sinal-boleto-intermediador-titulo = Emitido por uma instituição de pagamento
sinal-boleto-intermediador-explicacao = Este banco emite boletos para qualquer pessoa ou loja que tenha conta nele. Pode ser normal (muitas lojas usam-no), mas verifique o beneficiário com atenção.
sinal-banco-desconhecido-titulo = Banco fora da lista da aplicação
sinal-banco-desconhecido-explicacao = O código do banco não está entre os mais comuns. Verifique o nome do banco na aplicação antes de pagar.
sinal-valor-diferente-titulo = O valor não é o que esperava
sinal-valor-diferente-explicacao = A linha indica { $linha }, e esperava { $esperado }. Um boleto adulterado costuma mudar o valor e o destinatário.
sinal-boleto-vencido-titulo = Boleto vencido
sinal-boleto-vencido-explicacao = Venceu em { $data }. Para pagar com juros, prefira a segunda via no site ou na aplicação de quem cobrou.

## PIX

chave-tipo-email = e-mail
chave-tipo-telefone = telefone
chave-tipo-aleatoria = chave aleatória
pix-valor-em-aberto = em aberto (é o utilizador que escreve)
sinal-chave-cpf-titulo = A chave é um CPF (pessoa singular)
sinal-chave-cpf-explicacao = O dinheiro vai para uma pessoa, não para uma empresa. Se a cobrança é de uma loja, de um banco ou de um organismo público, desconfie.
sinal-cpf-invalido-titulo = CPF que não existe
sinal-cpf-invalido-explicacao = Os dígitos finais deste CPF não batem certo. Pode ser um erro de digitação ou um número inventado (um telefone escreve-se com +55 à frente).
sinal-cnpj-invalido-titulo = CNPJ que não existe
sinal-cnpj-invalido-explicacao = Os dígitos finais deste CNPJ não batem certo. Pode ser um erro de digitação ou um número inventado.
sinal-chave-telefone-estrangeiro-titulo = Telefone de outro país
sinal-chave-telefone-estrangeiro-explicacao = Uma chave PIX de telefone é sempre do Brasil (+55). Esta não é.
sinal-marca-em-email-gratis-titulo = Usa o nome de { $marca } num e-mail comum
sinal-marca-em-email-gratis-explicacao = A chave é um e-mail de { $dominio }, que qualquer pessoa pode criar. { $marca } não recebe pagamentos assim.
sinal-chave-aleatoria-titulo = Chave aleatória
sinal-chave-aleatoria-explicacao = A chave, por si só, não diz de quem é. Antes de confirmar, a aplicação do banco mostra o nome de quem recebe e parte do CPF ou CNPJ: verifique com calma.
sinal-pix-alterado-titulo = Código PIX alterado ou incompleto
sinal-pix-alterado-explicacao = O código de verificação no fim não bate certo com o resto: o código foi cortado, editado à mão ou adulterado. Peça um código novo diretamente a quem vai receber.
sinal-pix-integro-titulo = Código PIX íntegro
sinal-pix-integro-explicacao = O código de verificação está certo: o código não foi cortado nem editado depois de gerado. Isso não diz se quem recebe é quem espera.
sinal-pix-dinamico-titulo = PIX gerado por um banco ou loja (dinâmico)
sinal-pix-dinamico-explicacao = O valor e quem recebe vêm do sistema de quem cobrou. Verifique o nome de quem recebe na aplicação antes de confirmar.
sinal-pix-sem-conta-titulo = Código sem os dados do PIX
sinal-pix-sem-conta-explicacao = O código tem o formato de um QR de pagamento, mas não traz a parte do PIX. Não pague com ele.

## Dados mostrados no resultado

dado-tipo = Tipo
dado-banco-que-recebe = Banco que recebe
dado-segmento = Segmento
dado-valor = Valor
dado-vencimento = Vencimento
dado-tipo-da-chave = Tipo de chave
dado-quem-recebe = Quem recebe
dado-cidade = Cidade
dado-chave = Chave
dado-descricao = Descrição
dado-gerado-por = Gerado por
dado-leva-para = Leva para
dado-site-de-verdade = Site verdadeiro
dado-escrito-com-as-letras = Escrito com as letras
dado-link-leva-para = A ligação leva para
dado-links-levam-para = As ligações levam para
dado-remetente = Remetente verdadeiro
dado-nome-que-aparece = Nome que aparece
dado-assunto = Assunto
dado-respostas-vao-para = As respostas vão para
dado-verificacao = Verificação do remetente
dado-anexos = Anexos
dado-enviado-em = Enviado em
dado-existe-desde = { $dominio } existe desde

## Erros

formato-grande-demais = ficheiro demasiado grande (máximo de 50 MB)
formato-texto-grande-demais = texto demasiado grande (máximo de 50 MB)
formato-msg-outlook = ficheiro .msg do Outlook: guarde o e-mail como .eml (no Outlook: Ficheiro > Guardar como) ou arraste-o do Outlook na web para o ambiente de trabalho
formato-nao-e-email = não parece um e-mail (.eml)
formato-partes-demais = e-mail com demasiadas partes para ser verificado em segurança
formato-cabecalho-grande-demais = e-mail com um cabeçalho demasiado grande para ser verificado em segurança
formato-grupos-demais = e-mail com demasiados grupos de endereços para ser verificado em segurança
formato-fronteiras-demais = e-mail com demasiadas linhas começadas por "--" dentro de partes aninhadas para ser verificado em segurança

## Já caí na burla

ja-cai-1-titulo = Pagou por PIX
ja-cai-1-texto = Ligue de imediato para o seu banco (número no verso do cartão ou chat da aplicação) e peça a devolução pelo MED, o Mecanismo Especial de Devolução do PIX. Quanto mais cedo, maior a probabilidade, porque o banco pode bloquear o dinheiro na conta de quem recebeu. O pedido é válido até 80 dias depois do PIX.
ja-cai-2-titulo = Pagou um boleto ou com cartão
ja-cai-2-texto = Avise o banco de imediato e peça a contestação. Se foi com cartão, peça o bloqueio e um cartão novo. Guarde o comprovativo.
ja-cai-3-titulo = Deu a palavra-passe, um código ou os dados do cartão
ja-cai-3-texto = Mude a palavra-passe pela aplicação oficial, bloqueie o cartão na aplicação e avise o banco. Se foi o código do WhatsApp, volte a entrar no WhatsApp com o seu número e ative a verificação em dois passos.
ja-cai-4-titulo = Instalou uma aplicação a pedido de alguém
ja-cai-4-texto = Desligue o aparelho da internet (modo de voo), desinstale a aplicação e ligue para o banco de outro telefone. Depois, mude as palavras-passe.
ja-cai-5-titulo = Roubaram-lhe o WhatsApp ou uma rede social
ja-cai-5-texto = Avise os seus contactos por outro canal de que não é o próprio quem está a pedir dinheiro. Peça a conta de volta pela própria aplicação e pelo e-mail de apoio dela.
ja-cai-6-titulo = Apresente queixa na polícia
ja-cai-6-texto = Na maioria dos estados do Brasil, a queixa (boletim de ocorrência) pode ser feita pela internet, na esquadra virtual da Polícia Civil. Leve (ou anexe) as capturas de ecrã, o comprovativo e o relatório desta verificação.
ja-cai-7-titulo = Guarde as provas
ja-cai-7-texto = Não apague a conversa, os e-mails nem os comprovativos. Faça capturas de ecrã que mostrem a data e o número de quem enviou.

## Relatório (HTML)

relatorio-titulo = Verificação de burla
relatorio-nome-padrao = Verificação
relatorio-encontrou = O que a verificação encontrou
relatorio-sinais = Sinais
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Excerto: “{ $trecho }”
relatorio-o-que-fazer = O que fazer agora
relatorio-ja-cai = Se já clicou, pagou ou deu dados
relatorio-conferido = O que foi verificado
relatorio-rodape = Verificação automática feita no seu computador, por regras (frases típicas de burla, endereços que imitam marcas, dígitos de controlo). Aponta sinais e não dá certezas: uma burla nova pode passar sem sinais, e uma mensagem verdadeira pode mostrar alguns. Em caso de dúvida, confirme pelo canal oficial.
relatorio-nomes-ocupados = demasiados nomes ocupados

## Aplicação (comandos dos ecrãs)

msg-nao-e-relatorio = não é um relatório: { $caminho }
msg-endereco-nao-permitido = endereço não permitido
msg-historico-em-uso = outra janela do programa está a usar o histórico. Feche essa janela e tente novamente
