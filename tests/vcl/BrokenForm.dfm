object BrokenForm: TBrokenForm
  Caption = 'Broken'
  object Panel1: TPanel
    Align = alClient
    object Button1: TButton
      Caption = 'Fine so far'
      Defualt = True
    end
  end
end
