# Textos das telas em português do Brasil (idioma de referência).
# As telas também usam mensagens do motor: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* e resumo-*.

## Barra de cima
tb-privado = O que você cola não sai do computador
tb-idioma = Idioma
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu lateral
nav-secoes = Seções
nav-conferir = Conferir
nav-conferir-sub = Mensagem, link, e-mail, boleto, PIX
nav-jacai = Já caí no golpe
nav-jacai-sub = O que fazer agora, passo a passo
nav-historico = Histórico
nav-historico-sub = Conferências deste computador
nav-dicas = Como se proteger
nav-dicas-sub = Seis regras que evitam quase todo golpe
rail-versao = versão { $versao }

## Conferir
conf-eyebrow = Conferir antes de clicar ou pagar
conf-titulo = Recebeu algo estranho? Cole aqui e veja os sinais de golpe
conf-lead = Mensagem de WhatsApp ou SMS, link, e-mail, linha digitável do boleto, PIX copia e cola ou chave PIX. O app confere no seu computador e explica cada sinal, sem abrir o link e sem mandar nada para a internet.
conf-entrada = O que você recebeu
conf-entrada-ph =
    Ex.: Oi mãe, troquei de número. Me faz um PIX urgente?
    Ou: https://rastreio-correios.entrega-retida.top/pagar-taxa
    Ou a linha do boleto: 34191.79001 01043.510047 ...
conf-colado-titulo = Texto colado ({ $tamanho })
conf-colado-texto = É grande demais para mostrar aqui, mas será conferido inteiro, junto com o que você digitar abaixo.
conf-colado-limpar = Limpar
conf-colando = Colando o texto…
conf-valor = Quanto você esperava pagar? (opcional)
conf-conferir = Conferir
conf-abrir-arquivo = Abrir e-mail ou boleto
conf-arquivos = E-mail salvo (.eml), boleto em PDF ou conversa exportada (.txt)
prom-1-titulo = Nada vai para a internet
prom-1-texto = A conferência é feita no computador. O link não é aberto e o anexo não é executado.
prom-2-titulo = Cada sinal explicado
prom-2-texto = Você vê o porquê e o trecho que chamou a atenção, para decidir com calma.
prom-3-titulo = Sem falsa certeza
prom-3-texto = O app nunca diz que algo é "seguro": no máximo, que não achou sinais conhecidos.

## Erros
err-vazio = Cole a mensagem, o link, a linha do boleto ou o código PIX no quadro.
err-nao-existe = Não encontramos { $nome }. Ele foi movido ou apagado?
err-leitura = Não foi possível ler { $nome } ({ $mensagem }).
err-leitura-arquivo = Não foi possível ler o arquivo ({ $mensagem }).
err-gravacao = Não foi possível salvar { $nome }: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Texto colado: { $mensagem }.
err-rede = Não foi possível consultar a internet ({ $mensagem }). O resto da conferência continua valendo.
err-apagar-historico = Não foi possível apagar o histórico: { $mensagem }.
err-abrir-relatorio = O relatório foi salvo em { $caminho }, mas não foi possível abri-lo ({ $mensagem }). Abra o arquivo pelo navegador ou pelo gerenciador de arquivos.

## Resultado
res-eyebrow = Resultado da conferência · { $tipo }
res-titulo-alto = Isto tem cara de golpe
res-titulo-atencao = Confirme antes de agir
res-titulo-sem-sinais = Não achamos sinais de golpe
res-jacai-titulo = Já clicou, pagou ou passou dados?
res-jacai-texto = Não tenha vergonha: golpes enganam todo mundo. Agir rápido aumenta a chance de recuperar o dinheiro.
res-jacai-botao = Ver o que fazer agora
res-por-que = Por que
res-o-que-fazer = O que fazer
res-idade-titulo = Há quanto tempo o site existe?
res-idade-texto = Site de golpe costuma ter dias de vida. A consulta usa a internet e envia só o nome do domínio, nunca a mensagem.
res-consultar = Consultar
res-salvo-antes = Relatório salvo em
res-salvo-depois = . Dá para imprimir ou mandar para a família, o banco ou a delegacia.
res-abrir = Abrir
res-nenhum-link = Nenhum link foi aberto
res-salvar = Salvar relatório
res-outra = Conferir outra coisa
# Nome sugerido para o arquivo do relatório (sem a extensão .html).
res-nome-relatorio = Conferência de golpe { $data }

## Já caí no golpe e dicas
jacai-titulo = Calma: dá para agir, e quanto antes melhor
jacai-lead = Siga o que se aplica ao seu caso.
dicas-titulo = Seis regras que evitam quase todo golpe
dicas-lead = Quase todo golpe usa as mesmas táticas: pressa, um pedido de código ou de dinheiro e um link que imita uma empresa. Estas regras desmontam todas.
dica-1-titulo = Desconfie da pressa
dica-1-texto = Prazo de horas, ameaça de bloqueio e "última chance" servem para você não pensar. Quem cobra de verdade espera você confirmar.
dica-2-titulo = Código e senha são só seus
dica-2-texto = Banco, loja, app e governo nunca pedem o código do SMS, a senha ou o token. Quem pede é golpista, sempre.
dica-3-titulo = Número novo? Ligue para o antigo
dica-3-texto = Parente com número novo pedindo dinheiro: ligue para o número que você já tinha, ou pergunte algo que só ele saberia.
dica-4-titulo = Entre pelo app, não pelo link
dica-4-texto = Para ver uma cobrança, uma encomenda ou uma compra suspeita, abra o app oficial ou digite o endereço você mesmo.
dica-5-titulo = Leia o nome antes de confirmar
dica-5-texto = No PIX e no boleto, o app do banco mostra quem vai receber. Se não for quem você espera, cancele.
dica-6-titulo = Ninguém precisa de acesso ao seu celular
dica-6-texto = Nenhum banco pede para instalar aplicativo, compartilhar a tela ou transferir para uma "conta segura".

## Histórico
hist-titulo = Conferências deste computador
hist-lead = As últimas { $n } ficam guardadas só aqui, para você mostrar a alguém ou salvar o relatório depois.
hist-vazio = Nenhuma conferência ainda.
hist-apagar = Apagar o histórico

## Janelas de arquivo
dlg-escolher-titulo = Escolha o e-mail, o boleto ou a conversa
dlg-escolher-filtro = E-mail, boleto ou texto
dlg-salvar-titulo = Salvar o relatório como
dlg-salvar-filtro = Página (HTML)
# Nome do arquivo de exemplo (só fora do app, para conferir as telas).
ex-arquivo-email = Seu cartão será bloqueado
